/*
 * Finds the photo reader's module and loads it once per process, keeping either its functions or
 * the sentence that says why there are none.
 */
#include "photo_module_loader.h"

#include <QCoreApplication>

#include "module_library.h"
#include "photo_module.h"

namespace zorvane::workbench {

namespace {

using Entry = const PhotoModule* (*)();

[[nodiscard]] LoadedPhotoModule Load(const QStringList& files) {
    const ModuleEntry entry = LoadModuleEntry(files, kPhotoModuleEntry);
    if (entry.function == nullptr) {
        return {nullptr, QCoreApplication::translate("zorvane::workbench::PhotoModuleLoader",
                                                     "The photo reader cannot be loaded: %1.")
                             .arg(entry.error)};
    }
    return {reinterpret_cast<Entry>(entry.function)(), {}};
}

}  // namespace

QStringList PhotoModuleFiles() {
    return ModuleFiles(kPhotoModuleFile, ZORVANE_PHOTO_MODULE_BUILT);
}

const LoadedPhotoModule& LoadPhotoModule(const QStringList& files) {
    // The first call's files decide, and a failure is kept too, with no second try. Threads that
    // arrive during the load wait for it.
    static const LoadedPhotoModule loaded = Load(files);
    return loaded;
}

}  // namespace zorvane::workbench
