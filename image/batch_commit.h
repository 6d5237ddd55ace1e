#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <vector>

#include "temporary_file.h"

namespace zorvane {

// The pictures of a batch made durable together rather than one flush per file: each is written
// to its temporary file unflushed, then one flush of the file system makes them all durable,
// then each is renamed over its target and every folder is flushed once. A crash at any moment
// leaves each target either its old or its new whole content.
class BatchCommit {
  public:
    // Reports each step of Commit: the flush of the file system once, before it starts, then
    // each rename with the count renamed so far.
    enum class Step { Flushing, Renamed };
    using StepObserver = std::function<void(Step, std::size_t)>;

    BatchCommit() = default;
    BatchCommit(const BatchCommit&) = delete;
    BatchCommit& operator=(const BatchCommit&) = delete;
    // Files added and never committed are removed; their targets stay untouched.
    ~BatchCommit() = default;

    // Writes the bytes beside the target, to replace it at Commit. Throws
    // CannotCreateFile(target.string()) when the target may not be replaced or the file cannot
    // be written; the files added before stay pending. Empty bytes add nothing.
    void Add(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& target);

    // Makes every pending file durable and puts it in place, in the order added. Throws
    // CannotCreateFile for the first target that cannot be replaced; the files before it are in
    // place and durable, those after it are removed.
    void Commit(const StepObserver& observer = {});

    [[nodiscard]] std::size_t Pending() const { return mFiles.size(); }

  private:
    std::vector<TemporaryFile> mFiles;
    std::set<std::filesystem::path> mFolders;
};

}  // namespace zorvane
