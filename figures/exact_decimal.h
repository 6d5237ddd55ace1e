#pragma once

#include <gmpxx.h>

#include <string_view>

namespace zorvane {

// The exact value of a decimal written in the plain form std::from_chars reads: an optional "-",
// digits with an optional "." and fraction digits, and an optional exponent ("e", an optional
// "-", digits). "3.3" is 33/10 and "-1.5e-3" is -3/2000, where a double holds neither. Throws
// std::invalid_argument for any other text, and for an exponent beyond a million, which no
// number a person types needs.
[[nodiscard]] mpq_class ExactDecimal(std::string_view text);

// 10^exponent as an exact fraction.
[[nodiscard]] mpq_class ExactPowerOfTen(long exponent);

}  // namespace zorvane
