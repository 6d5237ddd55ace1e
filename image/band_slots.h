#pragma once

#include <array>
#include <optional>

namespace zorvane {

struct PixelPoint {
    int x = 0;
    int y = 0;
};

// A band slot of the resistor picture: its rectangle (right and bottom edges exclusive) and, for
// the slots that take gold and silver pictures, the corner those pictures are drawn at.
struct BandSlot {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    std::optional<PixelPoint> overlayCorner;
};

inline constexpr int kFirstBandSlot = 1;
inline constexpr int kToleranceSlot = 5;

// Slots 1 to 5 from the left. The overlay corner of slot 4 sits one column left of its rectangle
// and that of slot 5 three columns right and one row up: the overlay pictures were drawn for those
// places.
inline constexpr std::array<BandSlot, 5> kBandSlots{{
    {75, 3, 88, 65, std::nullopt},
    {115, 11, 128, 57, std::nullopt},
    {139, 11, 152, 57, PixelPoint{139, 11}},
    {163, 11, 176, 57, PixelPoint{162, 11}},
    {200, 4, 213, 64, PixelPoint{203, 3}},
}};

// The slot numbered 1..5, or nothing for any other number.
[[nodiscard]] constexpr std::optional<BandSlot> FindBandSlot(int slot) {
    if (slot < kFirstBandSlot || slot > kToleranceSlot) {
        return std::nullopt;
    }
    return kBandSlots[static_cast<std::size_t>(slot - kFirstBandSlot)];
}

}  // namespace zorvane
