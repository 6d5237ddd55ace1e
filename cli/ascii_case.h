#pragma once

#include <string>
#include <string_view>

namespace zorvane {

// Lower-cases ASCII letters only, whatever the locale: option values and colour words are
// English.
[[nodiscard]] std::string AsciiLowerCase(std::string_view text);

}  // namespace zorvane
