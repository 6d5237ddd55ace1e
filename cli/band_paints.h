#pragma once

#include <QColor>
#include <optional>
#include <string>
#include <vector>

#include "body_style.h"
#include "iec_colour.h"

namespace zorvane {

// The paint colours of the bands, first band first, as the art draws them.
[[nodiscard]] std::vector<QColor> BandPaints(const std::vector<IecColour>& bands);

// "neutral" or "blue" as the body style of the art; nothing for any other word.
[[nodiscard]] std::optional<art::BodyStyle> BodyStyleNamed(const std::string& name);

}  // namespace zorvane
