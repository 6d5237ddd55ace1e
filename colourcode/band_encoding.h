#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "colour_types.h"

namespace zorvane {

// True when the figure text (the value in hundredths of an ohm) is a whole number in plain
// digits that the code has bands for: 2 to 13 digits (0.10 ohm to 99 gigaohm) in the 4-band
// code, 3 to 14 digits (1.00 ohm to 999 gigaohm) in the 5-band code.
[[nodiscard]] bool IsEncodable(std::string_view figureText, BandCode code);

// Colour indices of the bands in slot order: digit, digit, multiplier in the 4-band code; three
// digits and the multiplier in the 5-band code. Digits beyond those the code shows are dropped,
// not rounded. Throws std::invalid_argument when the figure text is not encodable.
[[nodiscard]] std::vector<int> EncodeBands(std::string_view figureText, BandCode code);

// The tolerance as the description ends with it: " Gold", " Silver", " Brown" or " Red".
[[nodiscard]] std::string_view ToleranceWord(BandCode code, ToleranceChoice choice);

// The description panel's text: each band's colour name followed by "-", then the tolerance
// word, e.g. " Yellow - Violet - Red - Gold". Throws like EncodeBands.
[[nodiscard]] std::string Description(std::string_view figureText, BandCode code,
                                      ToleranceChoice choice);

}  // namespace zorvane
