#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "colour_types.h"

namespace zorvane {

// The colours of the resistor colour code, in the order of the window's colour index (black 0 to
// white 9, silver 10, gold 11) and then pink, the x0.001 multiplier.
enum class IecColour {
    Black,
    Brown,
    Red,
    Orange,
    Yellow,
    Green,
    Blue,
    Violet,
    Grey,
    White,
    Silver,
    Gold,
    Pink
};

inline constexpr std::array<IecColour, 13> kAllIecColours = {
    IecColour::Black,  IecColour::Brown, IecColour::Red,    IecColour::Orange, IecColour::Yellow,
    IecColour::Green,  IecColour::Blue,  IecColour::Violet, IecColour::Grey,   IecColour::White,
    IecColour::Silver, IecColour::Gold,  IecColour::Pink};

// "black" ... "white", "silver", "gold", "pink".
[[nodiscard]] std::string_view ColourWord(IecColour colour);

// "Black" ... "White", "Silver", "Gold", "Pink": the colour's name as a label or a table shows it.
[[nodiscard]] std::string ColourName(IecColour colour);

// The colour a word names, in any letter case; "gray" is grey.
[[nodiscard]] std::optional<IecColour> ColourNamed(std::string_view word);

// The window's painting colour for the twelve colours it knows, a light pink for pink.
[[nodiscard]] TColor PaintColour(IecColour colour);

// The window's colour index (0..11); nothing for pink, which the window does not know.
[[nodiscard]] std::optional<int> WindowColourIndex(IecColour colour);

}  // namespace zorvane
