#pragma once

#include <sys/resource.h>

#include <csignal>

namespace zorvane::test {

// Lowers the largest file this process may write while it lives, so that a write fails part way
// as on a full disk. The signal that would end the process is ignored meanwhile: the write
// returns an error instead.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &mPrevious);
        mPreviousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = mPrevious;
        lowered.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &mPrevious);
        std::signal(SIGXFSZ, mPreviousHandler);
    }

  private:
    rlimit mPrevious{};
    void (*mPreviousHandler)(int) = nullptr;
};

}  // namespace zorvane::test
