#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace zorvane::bench {

// Ends the application right after `target` has been painted while `ready` holds: the moment a
// picture is on the (offscreen) screen. That moment goes to standard output as "shown NANOS", on
// the steady clock every process shares, so that the parent can time start to shown.
class FirstPaintWatcher final : public QObject {
  public:
    FirstPaintWatcher(QWidget* target, std::function<bool()> ready);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* mTarget;
    std::function<bool()> mReady;
};

}  // namespace zorvane::bench
