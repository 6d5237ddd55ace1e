/*
 * Hooks into a widget's events and, at the first paint event for which the ready test holds,
 * unhooks itself, prints the steady clock in nanoseconds and queues the application's quit.
 */
#include "first_paint_watcher.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <utility>

namespace zorvane::bench {

FirstPaintWatcher::FirstPaintWatcher(QWidget* target, std::function<bool()> ready)
    : mTarget(target), mReady(std::move(ready)) {
    mTarget->installEventFilter(this);
}

bool FirstPaintWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mTarget && event->type() == QEvent::Paint && mReady()) {
        // Unhooked first, so that further paints before the loop ends cannot print a second line.
        mTarget->removeEventFilter(this);
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("shown %lld\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fflush(stdout);
        // Queued, so that this paint is finished and flushed before the loop ends.
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    }
    // False passes the event on, so the widget still paints itself.
    return false;
}

}  // namespace zorvane::bench
