/*
 * Translates between the colour enum, its words and the window's painting colours. The
 * enumerator's number serves as the index into both the word table and the window's colour table,
 * so the order of kWords has to follow the enum. Lookups by name compare against ColourWord, which
 * keeps one table behind reading and writing.
 */
#include "iec_colour.h"

#include <cstddef>
#include <string>

#include "colour_tables.h"

namespace zorvane {
namespace {

constexpr std::array<std::string_view, kAllIecColours.size()> kWords = {
    "black",  "brown", "red",   "orange", "yellow", "green", "blue",
    "violet", "grey",  "white", "silver", "gold",   "pink",
};

// Pink (255, 192, 203) as 0x00BBGGRR.
constexpr TColor kPink = 0xCBC0FF;

[[nodiscard]] std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

}  // namespace

std::string_view ColourWord(IecColour colour) {
    return kWords[static_cast<std::size_t>(colour)];
}

std::string ColourName(IecColour colour) {
    std::string name(ColourWord(colour));
    // The shift is right only for a lower-case ASCII initial, which every entry of kWords has.
    name.front() = static_cast<char>(name.front() - 'a' + 'A');
    return name;
}

std::optional<IecColour> ColourNamed(std::string_view word) {
    const std::string lower = LowerCase(word);
    // Parts lists use both spellings.
    if (lower == "gray") {
        return IecColour::Grey;
    }
    for (const IecColour colour : kAllIecColours) {
        if (ColourWord(colour) == lower) {
            return colour;
        }
    }
    return std::nullopt;
}

TColor PaintColour(IecColour colour) {
    // Pink has no window index, so its value 12 is not used on kBandColours.
    if (const auto index = WindowColourIndex(colour)) {
        return kBandColours[static_cast<std::size_t>(*index)];
    }
    return kPink;
}

std::optional<int> WindowColourIndex(IecColour colour) {
    if (colour == IecColour::Pink) {
        return std::nullopt;
    }
    return static_cast<int>(colour);
}

}  // namespace zorvane
