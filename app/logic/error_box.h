#pragma once

#include <string>
#include <string_view>

namespace zorvane {

inline constexpr std::string_view kApplicationTitle = "Zorvane";

// The text of the error box: the message, with a full stop added when its last character sorts
// after ".".
[[nodiscard]] std::string ErrorBoxText(std::string_view message);

}  // namespace zorvane
