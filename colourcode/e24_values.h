#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace zorvane {

inline constexpr std::size_t kE24Count = 169;

// The E24 preferred values from "1R0" to "10M" in value notation: seven decades of 24 values,
// then "10M", in the order the batch run draws them.
[[nodiscard]] const std::array<std::string_view, kE24Count>& E24Values();

}  // namespace zorvane
