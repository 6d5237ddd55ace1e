/*
 * Replaces a file's content by way of a temporary file, which is renamed over the target only when
 * complete.
 */
#include "file_save.h"

#include "platform_error.h"
#include "temporary_file.h"

namespace zorvane {

void SaveFileBytes(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& target) {
    if (bytes.empty()) {
        return;
    }
    const std::filesystem::path folder = FolderOf(target);
    RemoveStaleTemporaryFiles(folder);
    if (!TargetMayBeReplaced(target)) {
        throw CannotCreateFile(target.string());
    }
    auto file = TemporaryFile::Write(target, bytes);
    // Syncing comes before the rename, so that the target's name never points to unflushed
    // content.
    if (!file || !file->SyncAndClose() || !file->RenameOverTarget()) {
        throw CannotCreateFile(target.string());
    }
    SyncFolder(folder);
}

}  // namespace zorvane
