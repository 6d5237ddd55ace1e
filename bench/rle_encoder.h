#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace zorvane::bench {

// Compresses colour table indices (row by row, top row first) into RLE8 (bitsPerPixel 8) or
// RLE4 (4) pixel data, bottom row first as the file holds it: runs of one index in encoded mode,
// stretches of differing indices in absolute mode, an end-of-line code after each row and the
// end-of-picture code after the last. The program itself never writes RLE; the decoder
// benchmarks need files to read.
[[nodiscard]] std::vector<std::uint8_t> EncodeRle(std::span<const std::uint32_t> indices, int width,
                                                  int height, int bitsPerPixel);

}  // namespace zorvane::bench
