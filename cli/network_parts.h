#pragma once

#include <QJsonArray>
#include <optional>

#include "network.h"

namespace zorvane {

// [{"value": "1K", "ohms": 1000, "bands": ["brown", "black", "red", "gold"]}, ...]: each distinct
// value of the network once, smallest first (see NetworkParts); "bands" is null for a value
// without a band code.
[[nodiscard]] QJsonArray NetworkPartsJson(const Network& network, std::optional<ESeries> series);

}  // namespace zorvane
