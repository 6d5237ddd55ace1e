#pragma once

#include <QObject>

class QWidget;

namespace zorvane::workbench {

// Swallows a key pressed with Alt that no access letter took, so that it never types its letter
// into a text box: Alt+C while the Copy button is disabled would otherwise put a "c" into the
// value typed there. Keys with Ctrl as well stay untouched, as some keyboards type with them.
class AccessKeyGuard : public QObject {
    Q_OBJECT

  public:
    explicit AccessKeyGuard(QObject* parent = nullptr);

    // Guards every widget within `root` that takes the keyboard focus.
    void Guard(const QWidget* root);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace zorvane::workbench
