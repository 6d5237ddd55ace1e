#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <variant>

#include "picture_format.h"
#include "resistor_renderer.h"

namespace zorvane {

// Draws and encodes a list of values one after another on a thread of its own and hands the
// pictures out in the same order, so that the caller writes files on one core while the next
// pictures are drawn on the other. One renderer draws them all, in order, as a batch always has:
// a picture can keep traces of the ones drawn before it. A few pictures at most wait.
class PictureStream {
  public:
    // The renderer and the values must outlive the stream; nothing else may use the renderer
    // meanwhile.
    PictureStream(ResistorRenderer& renderer, std::span<const std::string> values,
                  PictureFormat format);
    // Stops the drawing and waits for it.
    ~PictureStream();
    PictureStream(const PictureStream&) = delete;
    PictureStream& operator=(const PictureStream&) = delete;

    // The next value's picture; throws what drawing it threw. Call it once per value.
    [[nodiscard]] ResistorRenderer::NamedPicture Next();

  private:
    using Drawn = std::variant<ResistorRenderer::NamedPicture, std::exception_ptr>;

    void Draw();

    ResistorRenderer& mRenderer;
    std::span<const std::string> mValues;
    PictureFormat mFormat;

    std::mutex mMutex;
    std::condition_variable mChanged;
    std::deque<Drawn> mReady;  // in the values' order
    bool mStopping = false;
    std::thread mDrawer;  // last: it starts once everything it uses is there
};

}  // namespace zorvane
