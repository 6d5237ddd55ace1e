#pragma once

#include <string>

namespace zorvane {

// Writes a number as the value texts need it: rounded to 15 significant digits; below 10^15 in
// fixed notation without trailing fractional zeros ("470000", "1.5", "0.25"); from 10^15 on as
// first digit, further digits and exponent ("1E15", "4.7E16"). "." is the decimal point whatever
// the locale. Infinities and NaN are written "INF", "-INF" and "NAN".
[[nodiscard]] std::string FloatToStr(double value);

}  // namespace zorvane
