#pragma once

#include <optional>
#include <string>
#include <vector>

#include "band_code.h"

namespace zorvane {

// How a band code is written for people: the command line prints these texts and the tool pages
// show them, so both say the same.

// "yellow violet red gold": the colour words, first band first, one blank apart, as decode
// reads them.
[[nodiscard]] std::string BandWordsLine(const std::vector<IecColour>& bands);

// " Yellow - Violet - Red - Gold ": the colour names as the window's description writes them.
[[nodiscard]] std::string BandDescription(const std::vector<IecColour>& bands);

// "4K7  5%", "1K  1%  50 ppm/K", "0R": the value, its tolerance and its coefficient, two blanks
// apart.
[[nodiscard]] std::string CodeValueLine(const ResistorCode& code);

// What each band of a code made by EncodeResistor or DecodeBands stands for, first band first:
// "4", "7", "x100", "±5%", and "50 ppm/K" for a sixth; "0 Ω" for the zero-ohm link.
[[nodiscard]] std::vector<std::string> BandMeanings(const ResistorCode& code);

// The values the tolerance allows, "4.465 kΩ to 4.935 kΩ"; nothing for the zero-ohm link.
[[nodiscard]] std::optional<std::string> ToleranceRangeText(const ResistorCode& code);

}  // namespace zorvane
