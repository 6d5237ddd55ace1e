#pragma once

#include <QColor>
#include <vector>

#include "iec_colour.h"

namespace zorvane {

// The paint colours of the bands, first band first, as the art draws them.
[[nodiscard]] std::vector<QColor> BandPaints(const std::vector<IecColour>& bands);

}  // namespace zorvane
