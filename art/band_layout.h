#pragma once

#include <vector>

namespace zorvane::art {

// Where the bands sit along the body, as shares of the body's length from its left end.
struct BandPlace {
    double centre = 0.0;
    double width = 0.0;
};

// Each end cap takes this share of the body's length; the narrower waist lies between them.
inline constexpr double kCapShare = 0.2;

// True for the band counts parts are made with: 1 (the zero-ohm link), 3, 4, 5 and 6.
[[nodiscard]] bool IsBandCount(int count);

// The places of `count` bands, first band first, as parts carry them: the first band on the left
// cap and the digits and multiplier packed after it; the tolerance band set apart on the right
// cap, or, with six bands, set apart at the end of the waist so the coefficient band takes the
// cap. Three bands leave the right cap bare, and the single band of a zero-ohm link sits in the
// middle. Throws std::invalid_argument for any other count.
[[nodiscard]] std::vector<BandPlace> BandLayout(int count);

}  // namespace zorvane::art
