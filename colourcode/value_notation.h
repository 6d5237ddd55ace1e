#pragma once

#include <string>
#include <string_view>

#include "colour_types.h"

namespace zorvane {

// The range check on a value text: each of "R", "K", "M" (first occurrence) becomes "." and the
// result must read above 0.01 in the 4-band code or above 0.99 in the 5-band code. The letter's
// scale plays no part. A text that does not read as a number, or reads beyond the range of a
// double, fails.
[[nodiscard]] bool ValidValue(std::string_view text, BandCode code);

// Whether a value text is drawn: it passes ValidValue, holds no "." and holds "R", "K" or "M";
// and its figure is one the code has bands for (see IsEncodable), so no band index can leave the
// colour tables.
[[nodiscard]] bool IsAcceptedValue(std::string_view text, BandCode code);

// The value in hundredths of an ohm, written by FloatToStr: "4K7" gives "470000". The first of
// "R", "K", "M" in the text stands for the point and the unit. Throws std::invalid_argument for a
// text with none of the letters or one that does not then read as a number.
[[nodiscard]] std::string FigureText(std::string_view text);

// Upper-cases ASCII letters and the letters of the Western European 8-bit code page (é to É,
// ÿ to Ÿ; ß has no capital and stays) in UTF-8 text, whatever the locale. Other bytes pass
// unchanged.
[[nodiscard]] std::string UpperCase(std::string_view utf8);

// The text of the INVALID VALUE box for the value panel's text, upper-cased as a whole.
[[nodiscard]] std::string InvalidValueMessage(std::string_view panelText);

}  // namespace zorvane
