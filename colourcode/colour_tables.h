#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "colour_types.h"

namespace zorvane {

// Painting colour of each colour index. Brown and silver are deliberately not the platform's
// stock colours, so the bands read well on both body colours.
inline constexpr std::array<TColor, kColourCount> kBandColours = {
    0x000000,  // black
    0x004080,  // brown
    0x0000FF,  // red
    0x0080FF,  // orange
    0x00FFFF,  // yellow
    0x008000,  // green
    0xFF0000,  // blue
    0xFF0080,  // violet
    0x6F6F6F,  // grey
    0xFFFFFF,  // white
    0xC7C7C7,  // silver
    0x3BCFFF,  // gold
};

// Names as the description panel shows them. The blank on each side is what separates the
// words from the "-" they are joined with.
inline constexpr std::array<std::string_view, kColourCount> kColourNames = {
    " Black ", " Brown ",  " Red ",  " Orange ", " Yellow ", " Green ",
    " Blue ",  " Violet ", " Grey ", " White ",  " Silver ", " Gold ",
};

// The 5-band tolerance band's colour until the band count is first changed.
inline constexpr TColor kInitialToleranceColour = 0x1D99CD;

// Colour of the tolerance band that a tolerance button stands for: gold or silver in the 4-band
// code, brown or red in the 5-band code.
[[nodiscard]] constexpr TColor ToleranceBandColour(BandCode code, ToleranceChoice choice) {
    const bool first = choice == ToleranceChoice::First;
    if (code == BandCode::FourBand) {
        return kBandColours[first ? kGold : kSilver];
    }
    return kBandColours[first ? 1 : 2];
}

// The tolerance a colour stands for in the standard colour table ("1%", "0.5%", ...); none for
// black, orange, yellow and white. Throws std::out_of_range for an index outside 0..11.
[[nodiscard]] std::optional<std::string_view> StandardTolerance(int index);

}  // namespace zorvane
