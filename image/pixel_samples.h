#pragma once

#include <cstdint>
#include <vector>

#include "bitmap_form.h"
#include "colour_types.h"

namespace zorvane {

// A sample is a pixel as its form stores it: a colour table index (1, 4, 8 bits per pixel), the
// pixel word read through the channel masks (16, 32), or the colour itself (24).

struct ChannelMasks {
    std::uint32_t red = 0;
    std::uint32_t green = 0;
    std::uint32_t blue = 0;
};

[[nodiscard]] bool IsPaletteDepth(int bitsPerPixel);

// The masks a 16- or 32-bit form is read with: its own when it has bit fields, else the defaults
// of the file format (5-5-5 and 8-8-8).
[[nodiscard]] ChannelMasks EffectiveMasks(const BitmapForm& form);

// One run of set bits, or no bits at all.
[[nodiscard]] bool IsContiguousMask(std::uint32_t mask);

// A form this library can hold and write: a depth of 1, 4, 8, 16, 24 or 32 bits, a colour table
// only for palette depths and no longer than they can index, usable masks only at 16 and 32.
[[nodiscard]] bool IsValidForm(const BitmapForm& form);

// Whether a sample fits the form's depth.
[[nodiscard]] bool IsValidSample(const BitmapForm& form, std::uint32_t sample);

// An index past the colour table reads as black, as does any index of an empty table.
[[nodiscard]] TColor SampleColour(const BitmapForm& form, std::uint32_t sample);

// Palette forms take the nearest colour of the table; the others keep the colour to the
// precision of their channels.
[[nodiscard]] std::uint32_t ColourSample(const BitmapForm& form, TColor colour);

// The first entry at the least squared RGB distance; 0 for an empty table.
[[nodiscard]] std::uint32_t NearestColourIndex(const std::vector<TColor>& table, TColor colour);

}  // namespace zorvane
