/*
 * Keeps the pixels in one row-major array and sends reads and writes through one bounds-checked
 * index.
 */
#include "raster.h"

#include <stdexcept>

namespace zorvane::templates {

Raster::Raster(int width, int height, Rgb fill) : mWidth(width), mHeight(height) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("a raster needs a positive size");
    }
    mPixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
}

Rgb Raster::At(int x, int y) const {
    return mPixels.at(Index(x, y));
}

void Raster::Set(int x, int y, Rgb colour) {
    mPixels.at(Index(x, y)) = colour;
}

std::size_t Raster::Index(int x, int y) const {
    // The vector's own check is not enough: in a 14-wide raster (14, 0) would quietly become index
    // 14, the pixel (0, 1).
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) {
        throw std::out_of_range("pixel outside the raster");
    }
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(mWidth) +
           static_cast<std::size_t>(x);
}

}  // namespace zorvane::templates
