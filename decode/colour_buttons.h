#pragma once

#include <array>

#include "colour_types.h"

namespace zorvane {

// The Color of the colour buttons B0..B11, indexed by Tag. A decode step paints with these,
// not with kBandColours: brown (0x404080) and silver (0xC0C0C0) differ from the band table.
inline constexpr std::array<TColor, kColourCount> kButtonColours{
    0x000000, 0x404080, 0x0000FF, 0x0080FF, 0x00FFFF, 0x008000,
    0xFF0000, 0xFF0080, 0x6F6F6F, 0xFFFFFF, 0xC0C0C0, 0x3BCFFF,
};

}  // namespace zorvane
