#pragma once

namespace zorvane {

// While it lives, what the process writes to stderr goes nowhere. The picture decoders OpenCV
// brings (libpng, libtiff, its own) write their complaints about a damaged file there, while the
// command line says what is wrong in one line of its own.
class SilencedStderr {
  public:
    SilencedStderr();
    ~SilencedStderr();
    SilencedStderr(const SilencedStderr&) = delete;
    SilencedStderr& operator=(const SilencedStderr&) = delete;

  private:
    int mSaved = -1;
};

}  // namespace zorvane
