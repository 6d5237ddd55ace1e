/*
 * Gathers pictures as temporary files, then puts them in place together. Add queues one file per
 * call; Commit takes the whole queue, flushes, renames in the order added and syncs the folders.
 * The folder set is kept after Commit, so a later Commit on the same object syncs the earlier
 * folders too.
 */
#include "batch_commit.h"

#include <fcntl.h>
#include <unistd.h>

#include "file_handle.h"
#include "platform_error.h"

namespace zorvane {

namespace {

// One flush of the file system holding the folder writes every pending file at once, which the
// disk does far faster than a flush per file.
[[nodiscard]] bool FlushFileSystemOf(const std::filesystem::path& folder) {
    FileHandle handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return handle.Valid() && ::syncfs(handle.Get()) == 0;
}

void SyncFolders(const std::set<std::filesystem::path>& folders) {
    for (const auto& folder : folders) {
        SyncFolder(folder);
    }
}

}  // namespace

void BatchCommit::Add(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& target) {
    if (bytes.empty()) {
        return;
    }
    const std::filesystem::path folder = FolderOf(target);
    // insert reports true only for a new folder, so the stale files are swept once, before this
    // object writes anything there.
    if (mFolders.insert(folder).second) {
        RemoveStaleTemporaryFiles(folder);
    }
    if (!TargetMayBeReplaced(target)) {
        throw CannotCreateFile(target.string());
    }
    auto file = TemporaryFile::Write(target, bytes);
    if (!file || !file->Close()) {
        throw CannotCreateFile(target.string());
    }
    mFiles.push_back(std::move(*file));
}

void BatchCommit::Commit(const StepObserver& observer) {
    // The local vector owns the files from here, so Pending() is 0 even if a later step throws.
    std::vector<TemporaryFile> files = std::move(mFiles);
    mFiles.clear();
    if (files.empty()) {
        return;
    }
    if (observer) {
        observer(Step::Flushing, 0);
    }
    std::set<std::filesystem::path> flushed;
    for (const TemporaryFile& file : files) {
        const std::filesystem::path folder = FolderOf(file.Target());
        // Every flush comes before the first rename, so a failed one leaves all targets untouched.
        if (flushed.insert(folder).second && !FlushFileSystemOf(folder)) {
            throw CannotCreateFile(file.Target().string());
        }
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!files[i].RenameOverTarget()) {
            SyncFolders(mFolders);
            throw CannotCreateFile(files[i].Target().string());
        }
        if (observer) {
            observer(Step::Renamed, i + 1);
        }
    }
    SyncFolders(mFolders);
}

}  // namespace zorvane
