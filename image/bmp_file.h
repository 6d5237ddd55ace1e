#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "bitmap.h"

namespace zorvane {

// Larger files are refused unread: no picture this program can hold needs as many bytes.
inline constexpr std::uintmax_t kMaxBmpFileBytes = 300ULL * 1024 * 1024;

// Throws CannotOpenFile(nameForErrors) when the file cannot be opened or read, BitmapNotValid()
// when it is larger than kMaxBmpFileBytes or DecodeBmp refuses it.
[[nodiscard]] Bitmap LoadBmpFile(const std::filesystem::path& file,
                                 const std::string& nameForErrors);

// Saves the picture's file form with SaveFileBytes: the target is either the complete new picture
// or untouched, and a failure throws CannotCreateFile(target.string()). An empty bitmap has no file
// form: nothing is written. A picture too large for the format throws EncodeBmp's BitmapNotValid()
// before any file is touched.
void SaveBmpFile(const Bitmap& bitmap, const std::filesystem::path& target);

}  // namespace zorvane
