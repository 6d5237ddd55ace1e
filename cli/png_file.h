#pragma once

#include <filesystem>

#include "bitmap.h"

namespace zorvane {

// Writes the picture as PNG to a new file beside the target and renames it over the target, so
// that the target is either the complete picture or untouched. Throws CannotCreateFile with the
// target's name on any failure, having removed the new file.
void SavePngFile(const Bitmap& bitmap, const std::filesystem::path& target);

}  // namespace zorvane
