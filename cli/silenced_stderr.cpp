/*
 * Points the stderr descriptor at /dev/null on construction and restores the saved one on
 * destruction.
 */
#include "silenced_stderr.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

namespace zorvane {

SilencedStderr::SilencedStderr() {
    // Text buffered earlier is flushed first, or it would be lost with the rest.
    std::cerr.flush();
    std::fflush(stderr);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) {
        return;
    }
    mSaved = ::dup(STDERR_FILENO);
    if (mSaved >= 0) {
        ::dup2(nowhere, STDERR_FILENO);
    }
    ::close(nowhere);
}

SilencedStderr::~SilencedStderr() {
    // Nothing was redirected, so nothing is restored.
    if (mSaved < 0) {
        return;
    }
    std::cerr.flush();
    std::fflush(stderr);
    ::dup2(mSaved, STDERR_FILENO);
    ::close(mSaved);
}

}  // namespace zorvane
