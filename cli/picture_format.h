#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "bitmap.h"

namespace zorvane {

// BMP keeps the template's own form (bit depth, palette); PNG is for everything else.
enum class PictureFormat { Bmp, Png };

// "bmp" or "png", as --format takes them.
[[nodiscard]] std::optional<PictureFormat> PictureFormatNamed(std::string_view name);

// The format a file name asks for by its extension, ".bmp" or ".png" in any letter case.
[[nodiscard]] std::optional<PictureFormat> PictureFormatOfFile(const std::filesystem::path& file);

// The picture's file bytes in the format; empty when it has no file form.
[[nodiscard]] std::vector<std::uint8_t> EncodePicture(const Bitmap& picture, PictureFormat format);

// Writes the picture completely or not at all. Throws PlatformError ("Cannot create file
// <file>") when it cannot.
void WritePicture(const Bitmap& picture, const std::filesystem::path& file, PictureFormat format);

}  // namespace zorvane
