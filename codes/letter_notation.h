#pragma once

#include <cstdint>
#include <string>

#include "milliohms.h"

namespace zorvane {

// The value in the letter notation: R below 1 kilohm, K below 1 megohm, M below 1 gigaohm, G
// above, standing for the point; no leading zero before it and no trailing zeros after it:
// "4K7", "R47", "0R", "1G5", "4K99", "R01", "10M", "470R".
[[nodiscard]] std::string LetterNotation(Milliohms value);

// The value as it is said, with its unit in UTF-8: "4.7 kΩ", "470 Ω", "0.47 Ω", "10 MΩ".
[[nodiscard]] std::string SpokenValue(Milliohms value);

// The same for count × 10^-decimals ohm (decimals 0 to 7), for values finer than a milliohm:
// (44'650'000'000, 7) is "4.465 kΩ".
[[nodiscard]] std::string SpokenScaledValue(std::uint64_t count, int decimals);

}  // namespace zorvane
