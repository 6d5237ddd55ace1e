#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorvane {

// The colour's name from the description table without its blanks: "Black", ..., "Gold".
[[nodiscard]] std::string ColourWord(int index);

// The colour index a word names, in any letter case; "gray" is grey.
[[nodiscard]] std::optional<int> ColourIndexOf(std::string_view word);

}  // namespace zorvane
