#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace zorvane {

// Writes the bytes to a new file beside the target, flushes it and renames it over the target,
// so that the target is either the complete new content or untouched. A target that may not be
// replaced (TargetMayBeReplaced) or any failure of the file system removes the new file and
// throws CannotCreateFile(target.string()). Temporary files of killed saves in the folder go
// first. Empty bytes write nothing.
void SaveFileBytes(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& target);

}  // namespace zorvane
