#pragma once

#include <string>
#include <string_view>

namespace zorvane {

// The characters of the value notation that the parallel window's entry boxes keep.
inline constexpr std::string_view kAllowedChars = "RKM0123456789";

[[nodiscard]] bool AllowedChar(char ch);

// The characters of text that AllowedChar keeps, in their order.
[[nodiscard]] std::string FilterValue(std::string_view text);

}  // namespace zorvane
