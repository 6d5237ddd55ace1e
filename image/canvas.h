#pragma once

#include "bitmap.h"
#include "colour_types.h"

namespace zorvane {

// Drawing on a bitmap with a one-pixel solid pen and a solid brush. Everything is clipped to the
// bitmap; colours are stored through Bitmap::SetPixel, so a palette picture takes the nearest
// colour of its table.
class Canvas {
  public:
    explicit Canvas(Bitmap& target) : mTarget(target) {}

    void SetPenColour(TColor colour) { mPen = colour; }
    void SetBrushColour(TColor colour) { mBrush = colour; }
    [[nodiscard]] TColor PenColour() const { return mPen; }
    [[nodiscard]] TColor BrushColour() const { return mBrush; }

    // Fills x1..x2-1, y1..y2-1 with the brush and outlines that area with the pen. An area
    // without pixels (x2 <= x1 or y2 <= y1) draws nothing.
    void Rectangle(int x1, int y1, int x2, int y2);
    // Copies every pixel of the source opaquely with its top-left corner at (x, y).
    void Draw(int x, int y, const Bitmap& source);

  private:
    Bitmap& mTarget;
    TColor mPen = 0;
    TColor mBrush = 0x00FFFFFF;
};

}  // namespace zorvane
