#pragma once

#include <unistd.h>

namespace zorvane {

// Owns a POSIX file descriptor so that every way out of a file operation closes it.
class FileHandle {
  public:
    explicit FileHandle(int fd) : mFd(fd) {}
    FileHandle(FileHandle&& other) noexcept : mFd(other.mFd) { other.mFd = -1; }
    FileHandle& operator=(FileHandle&&) = delete;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() {
        if (mFd >= 0) {
            ::close(mFd);
        }
    }

    [[nodiscard]] bool Valid() const { return mFd >= 0; }
    [[nodiscard]] int Get() const { return mFd; }
    // Closing reports the last write errors of some file systems, so its result counts.
    [[nodiscard]] bool Close() {
        const int fd = mFd;
        mFd = -1;
        return ::close(fd) == 0;
    }

  private:
    int mFd;
};

}  // namespace zorvane
