#pragma once

#include <optional>
#include <string>

#include "iec_colour.h"

namespace zorvane {

// What each colour stands for in each band of the colour code of IEC 60062 (2016).

// Black 0 to white 9; nothing for silver, gold and pink.
[[nodiscard]] std::optional<int> DigitOf(IecColour colour);

// The power of ten a multiplier band stands for: pink -3, silver -2, gold -1, black 0 to white 9.
[[nodiscard]] int MultiplierExponent(IecColour colour);

// The multiplier colour of a power of ten from -3 to 9.
[[nodiscard]] std::optional<IecColour> MultiplierColour(int exponent);

// The tolerance in percent a tolerance band stands for; nothing for black, white and pink.
// Grey is 0.01%: orange took 0.05% in the 2016 edition, so every tolerance has one colour.
[[nodiscard]] std::optional<double> ToleranceOf(IecColour colour);

// The colour of a tolerance in percent; nothing for 20%, which is shown by no band at all.
[[nodiscard]] std::optional<IecColour> ToleranceColour(double percent);

// The temperature coefficient in ppm/K a sixth band stands for; nothing for white, silver, gold
// and pink.
[[nodiscard]] std::optional<int> TcrOf(IecColour colour);

// The colour of a temperature coefficient in ppm/K.
[[nodiscard]] std::optional<IecColour> TcrColour(int ppm);

// The tolerance as it is written: "5%", "0.05%", "20%".
[[nodiscard]] std::string ToleranceText(double percent);

// What a multiplier band stands for, as it is written: "x0.001", "x0.1", "x1", "x100", "x1000",
// and from 10^4 up "x10^4" ... "x10^9".
[[nodiscard]] std::string MultiplierText(int exponent);

// What a tolerance band stands for: "±5%", "±0.05%".
[[nodiscard]] std::string ToleranceBandText(double percent);

// A temperature coefficient as it is written: "50 ppm/K".
[[nodiscard]] std::string TcrText(int ppm);

// Every tolerance a band can stand for and the ±20% of no band, smallest first, as text:
// "0.01%, 0.02%, ..., 10% or 20%".
[[nodiscard]] std::string ToleranceChoicesText();

// Every temperature coefficient a band can stand for, as text: "1, 5, 10, ... or 250".
[[nodiscard]] std::string TcrChoicesText();

}  // namespace zorvane
