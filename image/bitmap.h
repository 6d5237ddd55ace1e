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

// A raster picture: width, height, pixels as TColor, and its file form.
// An empty bitmap is 0 by 0; sizing it makes a white 24-bit picture.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height);  // white, 24-bit, bottom-up

    [[nodiscard]] int Width() const { return mWidth; }
    [[nodiscard]] int Height() const { return mHeight; }
    [[nodiscard]] bool Empty() const { return mWidth == 0 || mHeight == 0; }
    [[nodiscard]] const BitmapForm& Form() const { return mForm; }

    // Setting the size the bitmap already has changes nothing; a new area is white.
    void SetHeight(int height);
    void SetWidth(int width);

    [[nodiscard]] TColor Pixel(int x, int y) const;
    // With a colour table the nearest colour it holds is stored; otherwise the colour is exact
    // to the precision of the form.
    void SetPixel(int x, int y, TColor colour);

    friend bool operator==(const Bitmap&, const Bitmap&) = default;

private:
    int mWidth = 0;
    int mHeight = 0;
    BitmapForm mForm;
    std::vector<TColor> mPixels;  // row-major, top row first
};

}  // namespace zorvane
