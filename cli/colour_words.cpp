#include "colour_words.h"

#include "ascii_case.h"
#include "colour_tables.h"

namespace zorvane {

std::string ColourWord(int index) {
    const std::string_view name = kColourNames.at(static_cast<std::size_t>(index));
    const auto first = name.find_first_not_of(' ');
    const auto last = name.find_last_not_of(' ');
    return std::string(name.substr(first, last - first + 1));
}

std::optional<int> ColourIndexOf(std::string_view word) {
    const std::string lower = AsciiLowerCase(word);
    // The description table spells it the British way; both spellings are common on parts lists.
    if (lower == "gray") {
        return ColourIndexOf("grey");
    }
    for (int index = 0; index < kColourCount; ++index) {
        if (AsciiLowerCase(ColourWord(index)) == lower) {
            return index;
        }
    }
    return std::nullopt;
}

}  // namespace zorvane
