#pragma once

#include <vector>

#include "iec_colour.h"

namespace zorvane {

// What a band stands for by its place on the part.
enum class BandRole {
    ZeroLink,     // the single black band of a zero-ohm link
    FirstDigit,   // never black: a lone black band is the zero-ohm link
    Digit,        // a later significant figure
    Multiplier,   // pink x0.001 to white x10^9
    Tolerance,    // a colour that stands for a tolerance
    Coefficient,  // the sixth band: a temperature coefficient
};

// The roles of the bands of a code of 1, 3, 4, 5 or 6 bands, first band first; empty for any
// other count.
[[nodiscard]] std::vector<BandRole> BandRoles(int bandCount);

// The colours a band of that role may hold, in the order of the colour code.
[[nodiscard]] std::vector<IecColour> ColoursFor(BandRole role);

}  // namespace zorvane
