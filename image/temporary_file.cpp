/*
 * Saves bytes so that a target file changes in one step: they go to a new file in the same folder,
 * which is then renamed over the target. The order is Write, then SyncAndClose or Close, then
 * RenameOverTarget, and SyncFolder once the renames are done. A non-empty mPath means the object
 * still owns a file to delete. The process id in each name lets a later run find files left by
 * processes that have ended.
 */
#include "temporary_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <string>
#include <system_error>

namespace zorvane {

namespace {

constexpr int kNameAttempts = 100;
constexpr std::string_view kPrefix = ".zorvane-";
constexpr std::string_view kSuffix = ".tmp";

// A short name (a long target name must not make it too long) that no other save of this
// process uses; O_EXCL guards against files of other processes.
[[nodiscard]] std::filesystem::path NextPathBeside(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    return FolderOf(target) / (std::string(kPrefix) + std::to_string(::getpid()) + "-" +
                               std::to_string(counter++) + std::string(kSuffix));
}

[[nodiscard]] bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A signal before any byte was written is no failure, so the same write is tried again.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        // A write may take only part of the bytes; the next pass goes on from there.
        done += static_cast<std::size_t>(n);
    }
    return true;
}

[[nodiscard]] bool AllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

[[nodiscard]] bool ProcessHasEnded(long pid) {
    // Signal 0 only tests for the process. Other errors, such as EPERM for another user's process,
    // mean it still exists.
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace

std::optional<TemporaryFile> TemporaryFile::Write(const std::filesystem::path& target,
                                                  const std::vector<std::uint8_t>& bytes) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::filesystem::path path = NextPathBeside(target);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // The name is taken, and the next attempt gets a new one from the counter.
        if (fd < 0 && errno == EEXIST) {
            continue;
        }
        if (fd < 0) {
            return std::nullopt;
        }
        // The object owns the file before any byte is written, so the failed return below also
        // deletes it.
        TemporaryFile file(std::move(path), target, fd);
        if (!WriteAll(fd, bytes)) {
            return std::nullopt;
        }
        return file;
    }
    return std::nullopt;
}

TemporaryFile::TemporaryFile(std::filesystem::path path, std::filesystem::path target, int fd)
    : mPath(std::move(path)), mTarget(std::move(target)), mFile(fd) {}

TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : mPath(std::move(other.mPath)),
      mTarget(std::move(other.mTarget)),
      mFile(std::move(other.mFile)) {
    // A moved-from path has no guaranteed value; clearing it keeps the old object from deleting
    // the file.
    other.mPath.clear();
}

TemporaryFile::~TemporaryFile() {
    if (!mPath.empty()) {
        ::unlink(mPath.c_str());
    }
}

bool TemporaryFile::SyncAndClose() {
    return ::fsync(mFile.Get()) == 0 && mFile.Close();
}

bool TemporaryFile::Close() {
    return mFile.Close();
}

bool TemporaryFile::RenameOverTarget() {
    if (::rename(mPath.c_str(), mTarget.c_str()) != 0) {
        return false;
    }
    // The temporary name is gone after the rename, so the destructor must not unlink it.
    mPath.clear();
    return true;
}

bool TargetMayBeReplaced(const std::filesystem::path& target) {
    struct stat status {};
    // lstat does not follow a symbolic link, so the link itself is judged, and the rename replaces
    // it.
    if (::lstat(target.c_str(), &status) != 0) {
        return true;
    }
    if (S_ISDIR(status.st_mode)) {
        return false;
    }
    // A regular file of mode 0444 gives false, one of mode 0644 gives true.
    return !S_ISREG(status.st_mode) || (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

std::optional<long> TemporaryFileOwner(std::string_view name) {
    if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) {
        return std::nullopt;
    }
    // ".zorvane-123-4.tmp" becomes "123-4", which yields 123.
    name.remove_prefix(kPrefix.size());
    name.remove_suffix(kSuffix.size());
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos || !AllDigits(name.substr(0, dash)) ||
        !AllDigits(name.substr(dash + 1))) {
        return std::nullopt;
    }
    long pid = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + dash, pid);
    // Digits too many for a long end here, as does 0, which kill would take as the caller's own
    // process group.
    if (error != std::errc() || pid <= 0) {
        return std::nullopt;
    }
    return pid;
}

void RemoveStaleTemporaryFiles(const std::filesystem::path& folder) {
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const auto owner = TemporaryFileOwner(it->path().filename().native());
        if (owner && ProcessHasEnded(*owner)) {
            ::unlink(it->path().c_str());
        }
    }
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

void SyncFolder(const std::filesystem::path& folder) {
    FileHandle handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.Valid()) {
        ::fsync(handle.Get());
    }
}

}  // namespace zorvane
