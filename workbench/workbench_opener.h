#pragma once

#include <QString>
#include <memory>

class QWidget;

namespace zorvane::workbench {

class WorkbenchWindow;

// Opens the Tools window on a page, making the window the first time only: the program's
// start-up never pays for it.
class WorkbenchOpener {
  public:
    explicit WorkbenchOpener(QWidget* mainWindow);
    ~WorkbenchOpener();
    WorkbenchOpener(const WorkbenchOpener&) = delete;
    WorkbenchOpener& operator=(const WorkbenchOpener&) = delete;

    // Shows the window on the page of `key`, raised above the others and active.
    void Open(const QString& key);

    // Nothing until the first Open().
    [[nodiscard]] WorkbenchWindow* Window() const { return mWindow.get(); }

  private:
    QWidget* mMainWindow;
    std::unique_ptr<WorkbenchWindow> mWindow;
};

}  // namespace zorvane::workbench
