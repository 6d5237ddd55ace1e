#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stop_token>
#include <thread>

namespace zorvane::workbench {

// Runs a page's searches on worker threads, one search per input: a new search stops the one
// before it through its stop token, and only the answer of the latest search reaches the page,
// on the GUI thread. A search that was stopped, or that ended after another began, shows nothing.
class LatestSearch : public QObject {
    Q_OBJECT

  public:
    // Shows an answer on the page; called on the GUI thread.
    using Showing = std::function<void()>;
    // The search itself, on a worker thread: how to show its answer, or nothing once stopped.
    using Work = std::function<std::optional<Showing>(std::stop_token)>;

    explicit LatestSearch(QObject* parent = nullptr);
    // Stops every search still running and waits for them: they end within milliseconds.
    ~LatestSearch() override;
    LatestSearch(const LatestSearch&) = delete;
    LatestSearch& operator=(const LatestSearch&) = delete;

    // Starts `work` and stops the search before it.
    void Start(Work work);
    // Stops the running search; nothing is shown until the next Start.
    void Stop();
    // Whether the latest search is still running.
    [[nodiscard]] bool Busy() const;

  signals:
    void busyChanged(bool busy);

  private:
    void StopRunning();
    void Ended(std::uint64_t number, const std::optional<Showing>& showing);

    std::uint64_t mLatest = 0;
    std::map<std::uint64_t, std::jthread> mRunning;
};

}  // namespace zorvane::workbench
