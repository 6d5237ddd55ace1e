/*
 * Converts between colours, with red in the lowest byte, and the raw samples a bitmap form stores.
 * Palette depths go through the colour table, 24-bit samples are the colour itself, and 16 and 32
 * bits are split by channel masks. The validity checks keep the forms within what these
 * conversions can handle.
 */
#include "pixel_samples.h"

#include <bit>
#include <cstddef>

namespace zorvane {

namespace {

constexpr std::uint32_t kChannelMax = 255;

[[nodiscard]] std::uint32_t Red(TColor colour) {
    return colour & 0xFFU;
}
[[nodiscard]] std::uint32_t Green(TColor colour) {
    return (colour >> 8) & 0xFFU;
}
[[nodiscard]] std::uint32_t Blue(TColor colour) {
    return (colour >> 16) & 0xFFU;
}

[[nodiscard]] TColor MakeColour(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
    return red | (green << 8) | (blue << 16);
}

// Scales a channel of any width to 0..255 by rounding, so that the widest value is full white
// and a narrow channel read back from 8 bits gives the same value again.
[[nodiscard]] std::uint32_t ExpandChannel(std::uint32_t word, std::uint32_t mask) {
    if (mask == 0) {
        return 0;
    }
    const int shift = std::countr_zero(mask);
    const std::uint64_t max = mask >> shift;
    const std::uint64_t value = (word & mask) >> shift;
    // Half of max is added to round: 16 in a 5-bit channel gives (16 * 255 + 15) / 31 = 132.
    return static_cast<std::uint32_t>((value * kChannelMax + max / 2) / max);
}

[[nodiscard]] std::uint32_t QuantizeChannel(std::uint32_t channel, std::uint32_t mask) {
    if (mask == 0) {
        return 0;
    }
    const int shift = std::countr_zero(mask);
    const std::uint64_t max = mask >> shift;
    // The reverse of ExpandChannel: 132 in a 5-bit channel gives (132 * 31 + 127) / 255 = 16.
    const std::uint64_t value = (channel * max + kChannelMax / 2) / kChannelMax;
    return static_cast<std::uint32_t>(value << shift);
}

[[nodiscard]] bool MaskFits(std::uint32_t mask, int bitsPerPixel) {
    // Shifting a 32-bit value by 32 is undefined, so that depth is tested apart.
    return IsContiguousMask(mask) && (bitsPerPixel == 32 || (mask >> bitsPerPixel) == 0);
}

}  // namespace

bool IsPaletteDepth(int bitsPerPixel) {
    return bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8;
}

ChannelMasks EffectiveMasks(const BitmapForm& form) {
    if (form.bitFields) {
        return {form.redMask, form.greenMask, form.blueMask};
    }
    if (form.bitsPerPixel == 16) {
        // Without bit fields, 16-bit samples have five bits a channel and the top bit unused.
        return {0x7C00U, 0x03E0U, 0x001FU};
    }
    return {0x00FF0000U, 0x0000FF00U, 0x000000FFU};
}

bool IsContiguousMask(std::uint32_t mask) {
    if (mask == 0) {
        return true;
    }
    // With the trailing zeros gone, an unbroken run is one less than a power of two: 0x7C00 gives
    // 0x1F, and 0x1F & 0x20 is 0. A mask of 0 has to leave earlier, as its shift would be 32.
    const std::uint64_t run = mask >> std::countr_zero(mask);
    return (run & (run + 1)) == 0;
}

bool IsValidForm(const BitmapForm& form) {
    const int depth = form.bitsPerPixel;
    if (IsPaletteDepth(depth)) {
        if (form.colourTable.size() > (std::size_t{1} << depth)) {
            return false;
        }
    } else if (depth != 16 && depth != 24 && depth != 32) {
        return false;
    } else if (!form.colourTable.empty()) {
        return false;
    }
    if (!form.bitFields) {
        // Unused masks must be 0, so a form can't carry masks that EffectiveMasks would ignore.
        return form.redMask == 0 && form.greenMask == 0 && form.blueMask == 0;
    }
    return (depth == 16 || depth == 32) && MaskFits(form.redMask, depth) &&
           MaskFits(form.greenMask, depth) && MaskFits(form.blueMask, depth);
}

bool IsValidSample(const BitmapForm& form, std::uint32_t sample) {
    return form.bitsPerPixel >= 32 || (sample >> form.bitsPerPixel) == 0;
}

TColor SampleColour(const BitmapForm& form, std::uint32_t sample) {
    if (IsPaletteDepth(form.bitsPerPixel)) {
        // A table may be shorter than the depth allows, so an index beyond it is valid and comes
        // out black.
        return sample < form.colourTable.size() ? form.colourTable[sample] : 0;
    }
    if (form.bitsPerPixel == 24) {
        return sample;
    }
    const ChannelMasks masks = EffectiveMasks(form);
    return MakeColour(ExpandChannel(sample, masks.red), ExpandChannel(sample, masks.green),
                      ExpandChannel(sample, masks.blue));
}

std::uint32_t ColourSample(const BitmapForm& form, TColor colour) {
    if (IsPaletteDepth(form.bitsPerPixel)) {
        return NearestColourIndex(form.colourTable, colour);
    }
    if (form.bitsPerPixel == 24) {
        return colour & 0x00FFFFFFU;
    }
    const ChannelMasks masks = EffectiveMasks(form);
    return QuantizeChannel(Red(colour), masks.red) | QuantizeChannel(Green(colour), masks.green) |
           QuantizeChannel(Blue(colour), masks.blue);
}

std::uint32_t NearestColourIndex(const std::vector<TColor>& table, TColor colour) {
    std::uint32_t best = 0;
    // Above the largest possible distance, 3 * 255 * 255 = 195075, so the first entry is always
    // taken. An empty table yields index 0.
    std::uint32_t bestDistance = 0xFFFFFFFFU;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto dr = static_cast<int>(Red(table[i])) - static_cast<int>(Red(colour));
        const auto dg = static_cast<int>(Green(table[i])) - static_cast<int>(Green(colour));
        const auto db = static_cast<int>(Blue(table[i])) - static_cast<int>(Blue(colour));
        const auto distance = static_cast<std::uint32_t>(dr * dr + dg * dg + db * db);
        // The strict comparison keeps the lowest index among equally near colours.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<std::uint32_t>(i);
        }
    }
    return best;
}

}  // namespace zorvane
