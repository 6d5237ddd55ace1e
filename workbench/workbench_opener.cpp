/*
 * Makes the Tools window at the first Open() and reuses it afterwards.
 */
#include "workbench_opener.h"

#include "workbench_window.h"

namespace zorvane::workbench {

WorkbenchOpener::WorkbenchOpener(QWidget* mainWindow) : mMainWindow(mainWindow) {}

// Defined here because unique_ptr needs the complete WorkbenchWindow to delete it.
WorkbenchOpener::~WorkbenchOpener() = default;

void WorkbenchOpener::Open(const QString& key) {
    if (!mWindow) {
        mWindow = std::make_unique<WorkbenchWindow>(mMainWindow);
    }
    mWindow->ShowPage(key);
    mWindow->show();
    mWindow->raise();
    mWindow->activateWindow();
}

}  // namespace zorvane::workbench
