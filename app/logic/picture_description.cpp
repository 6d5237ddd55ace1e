/*
 * Puts the recorded band slots and their value into one line of text, using nothing but the state
 * it is given.
 */
#include "picture_description.h"

#include <cctype>
#include <string_view>

#include "colour_tables.h"

namespace zorvane {

namespace {

// The description table's name without its blanks, in lower case: " Yellow " is "yellow".
[[nodiscard]] std::string ColourWord(int index) {
    std::string word;
    // An index outside the name table makes at() throw.
    for (const char c : kColourNames.at(static_cast<std::size_t>(index))) {
        if (c != ' ') {
            // tolower is undefined for negative values, which a plain char can hold, hence the
            // cast.
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return word;
}

}  // namespace

std::string PictureDescription(const MainWindowState& state) {
    std::string bands;
    for (const auto& band : state.pictureBands) {
        // An unpainted slot leaves no gap: with slots 1 and 3 painted, the text lists two colours
        // side by side.
        if (band) {
            bands += bands.empty() ? "" : ", ";
            bands += ColourWord(*band);
        }
    }
    if (bands.empty()) {
        return "no bands";
    }
    return state.pictureValue.empty() ? bands : state.pictureValue + ": " + bands;
}

}  // namespace zorvane
