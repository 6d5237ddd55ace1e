#pragma once

#include <cstdint>
#include <vector>

#include "colour_types.h"

namespace zorvane {

enum class RowOrder { BottomUp, TopDown };

// The form a picture had in its file, kept so that saving writes it back the same way.
struct BitmapForm {
    int bitsPerPixel = 24;
    std::vector<TColor> colourTable;  // used for 1, 4 and 8 bits per pixel
    bool bitFields = false;           // 16 and 32 bits per pixel with explicit masks
    std::uint32_t redMask = 0;
    std::uint32_t greenMask = 0;
    std::uint32_t blueMask = 0;
    RowOrder rowOrder = RowOrder::BottomUp;

    friend bool operator==(const BitmapForm&, const BitmapForm&) = default;
};

}  // namespace zorvane
