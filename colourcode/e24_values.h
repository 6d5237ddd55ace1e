#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace zorvane {

inline constexpr std::size_t kE24Count = 169;

// IEC 60063 E24 in one decade, as two-digit numbers.
inline constexpr std::array<int, 24> kE24Decade = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                                   33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

// The E24 preferred values from "1R0" to "10M" in value notation: seven decades of 24 values,
// then "10M", in the order the batch run draws them.
[[nodiscard]] const std::array<std::string_view, kE24Count>& E24Values();

}  // namespace zorvane
