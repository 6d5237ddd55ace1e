#pragma once

#include <QString>
#include <QStringList>

namespace zorvane::workbench {

// A module's entry point, or the loader's reason when no file gave one.
struct ModuleEntry {
    void* function = nullptr;
    QString error;
};

// Loads the first of `files` that loads and has `entry`, and keeps it loaded for the rest of the
// run. Loading takes long: call it on a worker thread.
[[nodiscard]] ModuleEntry LoadModuleEntry(const QStringList& files, const char* entry);

// The files a module may be in, likeliest first: `installed` under the program's folder, then
// where the build made it. Asks the application for its folder, so call it on the GUI thread.
[[nodiscard]] QStringList ModuleFiles(const char* installed, const char* built);

}  // namespace zorvane::workbench
