#pragma once

#include <QJsonObject>
#include <optional>
#include <string>

#include "photo_reading.h"

namespace zorvane {

// One photo's object in the array `photo --json` prints: "file"; "readings", each as `code`
// gives a code ("ohms", "value", "bands", "tolerance_percent", "tcr_ppm") with its
// "confidence"; "body" ("ends" and the best reading's "bands" as {"x", "y"} points and its
// "width"), null when none was found; "refused", the sentence saying why the photo could not be
// read, or null. The result's points are the upright file's pixels.
[[nodiscard]] QJsonObject PhotoJson(const std::string& file,
                                    const std::optional<photo::PhotoResult>& result,
                                    const std::optional<std::string>& refused);

}  // namespace zorvane
