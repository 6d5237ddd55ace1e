#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "raster.h"

namespace zorvane::templates {

// The bytes of an uncompressed 24-bit Windows bitmap: file header, BITMAPINFOHEADER, then
// bottom-up rows of blue, green, red padded to four bytes.
[[nodiscard]] std::vector<std::uint8_t> EncodeBmp24(const Raster& picture);

// Throws std::runtime_error when the file cannot be written.
void WriteBmp24(const std::filesystem::path& file, const Raster& picture);

}  // namespace zorvane::templates
