#pragma once

#include <span>

#include "band_roles.h"
#include "iec_colour.h"

namespace zorvane::photo {

// How often makers print a colour in a place of the code, as a natural logarithm; very
// negative where the colour cannot stand there. Tolerance bands are mostly gold on 4 bands and
// brown on 5; multipliers beyond blue are rare on parts.
[[nodiscard]] double PlaceLogPrior(BandRole role, IecColour colour, int bandCount);

// How likely the significant figures are: parts are almost always from the E24 series (two
// figures) or the E24 and E96 series (three figures).
[[nodiscard]] double FiguresLogPrior(std::span<const IecColour> bands);

// How common each band count is: 4 and 5 bands nearly always, 3 and 6 seldom.
[[nodiscard]] double BandCountLogPrior(int bandCount);

// Below this a colour cannot stand in its place.
inline constexpr double kImpossible = -1e9;

}  // namespace zorvane::photo
