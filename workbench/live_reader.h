#pragma once

#include <QImage>
#include <QObject>
#include <functional>
#include <optional>

#include "live_stream.h"

namespace zorvane::workbench {

struct PhotoModule;

// A camera's pictures read as they come, on a worker thread: the live stream's rules, with its
// answers brought to the GUI thread. An answer that a freeze or an unfreeze made stale is
// never shown.
class LiveReader {
  public:
    using Answer = live::LiveAnswer<QImage>;
    // Shows an answer; called on the GUI thread.
    using Show = std::function<void(const Answer&)>;

    LiveReader(const PhotoModule& module, Show show);

    void Offer(const QImage& frame) { mStream.Offer(frame); }
    // The latest answer, whose frame is the picture to keep; nothing is read until Unfreeze.
    [[nodiscard]] std::optional<Answer> Freeze() { return mStream.Freeze(); }
    void Unfreeze() { mStream.Unfreeze(); }

  private:
    Show mShow;
    // The answers' way to the GUI thread; calls queued there go nowhere once it is gone.
    QObject mContext;
    live::LiveStream<QImage> mStream;
};

}  // namespace zorvane::workbench
