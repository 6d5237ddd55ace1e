#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace zorvane {

// Expands RLE8 (8 bits per pixel) or RLE4 (4 bits per pixel) data of a bottom-up picture into
// samples, top row first. Pixels the data skips (by a delta, an early end of line or of the
// picture, or data that ends early) stay 0. A run or a delta that leaves the picture throws
// BitmapNotValid().
[[nodiscard]] std::vector<std::uint32_t> DecodeRle(std::span<const std::uint8_t> data,
                                                   int bitsPerPixel, int width, int height);

}  // namespace zorvane
