#pragma once

#include <QString>
#include <QStringList>

namespace zorvane::workbench {

struct PhotoModule;

struct LoadedPhotoModule {
    const PhotoModule* module = nullptr;
    QString error;  // one sentence when it could not be loaded
};

// The files the module may be in, likeliest first: where it is installed, then where the build
// made it. Asks the application for its folder, so call it on the GUI thread.
[[nodiscard]] QStringList PhotoModuleFiles();

// Loads the module from the first of `files` that loads, the first time it is asked for, and
// keeps it loaded; later calls give the same answer. Loading takes long: call it on a worker
// thread, as many threads as like.
[[nodiscard]] const LoadedPhotoModule& LoadPhotoModule(const QStringList& files);

}  // namespace zorvane::workbench
