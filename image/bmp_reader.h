#pragma once

#include <cstdint>
#include <span>

#include "bitmap.h"

namespace zorvane {

// Larger pictures are refused before anything is allocated for them.
inline constexpr std::uint64_t kMaxBmpPixels = 64ULL * 1024 * 1024;

// Reads a Windows bitmap held in memory: the 12-byte core header, the 16- and 64-byte headers
// of the OS/2 2.x form and the 40-, 52-, 56-, 108- and 124-byte info headers; 1, 4, 8, 16, 24 and
// 32 bits per pixel, uncompressed, with bit fields, RLE8 and RLE4. Pixel data that ends early
// leaves the missing pixels at sample 0 (colour table entry 0, or black).
// Anything else, and every field that does not hold together, throws BitmapNotValid().
[[nodiscard]] Bitmap DecodeBmp(std::span<const std::uint8_t> data);

}  // namespace zorvane
