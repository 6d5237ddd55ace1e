#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "file_handle.h"

namespace zorvane {

// A picture's bytes in a new hidden file beside its target, named `.zorvane-<pid>-<n>.tmp`, so
// that the target is only ever replaced whole by a rename. The file is removed unless it was
// renamed over its target.
class TemporaryFile {
  public:
    // Creates and fills the file; nullopt when the folder takes no new file or the bytes do not
    // fit, having removed what was made. Nothing is flushed.
    [[nodiscard]] static std::optional<TemporaryFile> Write(const std::filesystem::path& target,
                                                            const std::vector<std::uint8_t>& bytes);

    TemporaryFile(TemporaryFile&& other) noexcept;
    TemporaryFile& operator=(TemporaryFile&&) = delete;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile();

    // Flushes the bytes to the disk and closes the file.
    [[nodiscard]] bool SyncAndClose();
    // Closes without flushing: the caller makes many files durable at once.
    [[nodiscard]] bool Close();
    // Replaces the target; afterwards this object owns nothing.
    [[nodiscard]] bool RenameOverTarget();

    [[nodiscard]] const std::filesystem::path& Target() const { return mTarget; }

  private:
    TemporaryFile(std::filesystem::path path, std::filesystem::path target, int fd);

    std::filesystem::path mPath;
    std::filesystem::path mTarget;
    FileHandle mFile;
};

// False when the target may not be replaced: a folder stands in its place, or a file whose mode
// lets nobody write it. The mode decides, not the caller's rights, so it holds for root too.
[[nodiscard]] bool TargetMayBeReplaced(const std::filesystem::path& target);

// The process id in the name of one of this program's temporary files; nullopt for any other
// name.
[[nodiscard]] std::optional<long> TemporaryFileOwner(std::string_view name);

// Removes this program's temporary files whose process has ended (a save that was killed), so
// that none lingers after the next save into the folder. Failures are ignored.
void RemoveStaleTemporaryFiles(const std::filesystem::path& folder);

// The folder a file is written into: its parent, or the working folder.
[[nodiscard]] std::filesystem::path FolderOf(const std::filesystem::path& file);

// Makes the renames in a folder durable; a folder that cannot be synced still holds its files.
void SyncFolder(const std::filesystem::path& folder);

}  // namespace zorvane
