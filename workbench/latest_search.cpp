#include "latest_search.h"

#include <sys/resource.h>
#include <unistd.h>

#include <utility>

namespace zorvane::workbench {

namespace {

// The nice value of a search's threads: the GUI thread, at the default 0, then gets a core at
// once whenever it has work, however many searches are still stopping.
constexpr int kSearchNiceness = 10;

// Lowers the priority of the calling thread and of the threads it starts; on Linux a thread
// has a nice value of its own. Failing leaves the search as fast, only less polite.
void YieldToTheWindow() {
    (void)setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kSearchNiceness);
}

}  // namespace

LatestSearch::LatestSearch(QObject* parent) : QObject(parent) {}

LatestSearch::~LatestSearch() {
    // Each jthread asks its search to stop and joins it; their answers, posted to this object,
    // are dropped with it.
    mRunning.clear();
}

void LatestSearch::Start(Work work) {
    const bool wasBusy = Busy();
    StopRunning();
    const std::uint64_t number = ++mLatest;
    mRunning.emplace(
        number, std::jthread([this, number, work = std::move(work)](const std::stop_token& stop) {
            YieldToTheWindow();
            std::optional<Showing> showing = work(stop);
            QMetaObject::invokeMethod(
                this, [this, number, showing = std::move(showing)] { Ended(number, showing); },
                Qt::QueuedConnection);
        }));
    if (!wasBusy) {
        emit busyChanged(true);
    }
}

void LatestSearch::Stop() {
    const bool wasBusy = Busy();
    StopRunning();
    // Whatever is still running is no longer the latest search.
    ++mLatest;
    if (wasBusy) {
        emit busyChanged(false);
    }
}

void LatestSearch::StopRunning() {
    for (auto& [number, thread] : mRunning) {
        thread.request_stop();
    }
}

bool LatestSearch::Busy() const {
    return mRunning.contains(mLatest);
}

void LatestSearch::Ended(std::uint64_t number, const std::optional<Showing>& showing) {
    // The thread has handed over its answer and is ending: joining it takes no time.
    mRunning.erase(number);
    if (number != mLatest) {
        return;
    }
    emit busyChanged(false);
    if (showing) {
        (*showing)();
    }
}

}  // namespace zorvane::workbench
