#pragma once

#include <QJsonArray>

#include "network.h"

namespace zorvane {

// [{"value": "1K", "ohms": 1000, "bands": ["brown", "black", "red", "gold"]}, ...]: each distinct
// value of the network once, smallest first (see NetworkPartCodes); "bands" is null for a value
// without a band code.
[[nodiscard]] QJsonArray NetworkPartsJson(const Network& network);

}  // namespace zorvane
