#pragma once

#include <vector>

#include "rgb.h"

namespace zorvane::templates {

// A picture being drawn: width by height colours, top row first.
class Raster {
  public:
    Raster(int width, int height, Rgb fill);

    [[nodiscard]] int Width() const { return mWidth; }
    [[nodiscard]] int Height() const { return mHeight; }
    [[nodiscard]] Rgb At(int x, int y) const;
    void Set(int x, int y, Rgb colour);

  private:
    [[nodiscard]] std::size_t Index(int x, int y) const;

    int mWidth;
    int mHeight;
    std::vector<Rgb> mPixels;
};

}  // namespace zorvane::templates
