#pragma once

#include <cstdint>
#include <vector>

#include "bitmap_form.h"
#include "colour_types.h"

namespace zorvane {

// A raster picture: width, height, pixels, and its file form.
// An empty bitmap is 0 by 0; sizing it makes a white 24-bit picture.
//
// Pixels are kept as samples of the form (see pixel_samples.h), so that a picture that is saved
// without being painted writes back exactly the pixel values it was loaded with.
class Bitmap {
  public:
    Bitmap() = default;
    Bitmap(int width, int height);  // white, 24-bit, bottom-up
    // Samples row by row, top row first. Throws std::invalid_argument for a negative size, a form
    // that IsValidForm refuses, a sample count other than width * height or a sample too wide
    // for the form.
    Bitmap(int width, int height, BitmapForm form, std::vector<std::uint32_t> samples);

    [[nodiscard]] int Width() const { return mWidth; }
    [[nodiscard]] int Height() const { return mHeight; }
    [[nodiscard]] bool Empty() const { return mWidth == 0 || mHeight == 0; }
    [[nodiscard]] const BitmapForm& Form() const { return mForm; }

    // Setting the size the bitmap already has changes nothing; a new area is white (the nearest
    // colour to white in a palette form), the pixels that stay inside keep their values. A
    // negative size counts as 0.
    void SetHeight(int height);
    void SetWidth(int width);

    // Coordinates outside the picture throw std::out_of_range.
    [[nodiscard]] TColor Pixel(int x, int y) const;
    // With a colour table the nearest colour it holds is stored; otherwise the colour is exact
    // to the precision of the form.
    void SetPixel(int x, int y, TColor colour);
    // SetPixel for the pixels fromX..toX-1 of row y, the colour converted once; nothing when
    // toX <= fromX.
    void FillSpan(int y, int fromX, int toX, TColor colour);
    // SetPixel(toX + i, toY, source.Pixel(fromX + i, fromY)) for i = 0..count-1. Between two
    // 24-bit pictures a sample is its colour, so the samples are copied as they are. The source
    // must be another bitmap.
    void CopySpan(const Bitmap& source, int fromX, int fromY, int toX, int toY, int count);

    [[nodiscard]] std::uint32_t Sample(int x, int y) const;
    [[nodiscard]] const std::vector<std::uint32_t>& Samples() const { return mSamples; }

    friend bool operator==(const Bitmap&, const Bitmap&) = default;

  private:
    void Resize(int width, int height);
    [[nodiscard]] std::size_t IndexOf(int x, int y) const;

    int mWidth = 0;
    int mHeight = 0;
    BitmapForm mForm;
    std::vector<std::uint32_t> mSamples;  // row-major, top row first
};

}  // namespace zorvane
