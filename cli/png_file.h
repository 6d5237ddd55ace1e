#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "bitmap.h"

namespace zorvane {

// The picture as a PNG file's bytes; empty when it cannot be encoded.
[[nodiscard]] std::vector<std::uint8_t> EncodePng(const Bitmap& bitmap);

// Writes the picture as PNG with SaveFileBytes: the target is either the complete picture or
// untouched. Throws CannotCreateFile with the target's name on any failure.
void SavePngFile(const Bitmap& bitmap, const std::filesystem::path& target);

}  // namespace zorvane
