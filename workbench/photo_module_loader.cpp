#include "photo_module_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include "photo_module.h"

namespace zorvane::workbench {

namespace {

using ModuleEntry = const PhotoModule* (*)();

[[nodiscard]] LoadedPhotoModule Load(const QStringList& files) {
    QString error =
        QCoreApplication::translate("zorvane::workbench::PhotoModuleLoader", "no file was given");
    for (const QString& file : files) {
        QLibrary library(file);
        if (!library.load()) {
            error = library.errorString();
            continue;
        }
        // The library stays loaded for the rest of the run: QLibrary never unloads on its own.
        const auto entry = reinterpret_cast<ModuleEntry>(library.resolve(kPhotoModuleEntry));
        if (entry == nullptr) {
            error = library.errorString();
            continue;
        }
        return {entry(), {}};
    }
    return {nullptr, QCoreApplication::translate("zorvane::workbench::PhotoModuleLoader",
                                                 "The photo reader cannot be loaded: %1.")
                         .arg(error)};
}

}  // namespace

QStringList PhotoModuleFiles() {
    return {QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(kPhotoModuleFile)),
            QStringLiteral(ZORVANE_PHOTO_MODULE_BUILT)};
}

const LoadedPhotoModule& LoadPhotoModule(const QStringList& files) {
    static const LoadedPhotoModule loaded = Load(files);
    return loaded;
}

}  // namespace zorvane::workbench
