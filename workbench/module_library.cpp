/*
 * Tries candidate files in order until one loads and resolves the entry point. A file that loads
 * without `entry` counts as a miss like one that does not load, and the search goes on.
 */
#include "module_library.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace zorvane::workbench {

ModuleEntry LoadModuleEntry(const QStringList& files, const char* entry) {
    // Stands only when `files` is empty; otherwise each miss overwrites it, so the last file's
    // reason is reported.
    QString error =
        QCoreApplication::translate("zorvane::workbench::ModuleLibrary", "no file was given");
    for (const QString& file : files) {
        QLibrary library(file);
        if (!library.load()) {
            error = library.errorString();
            continue;
        }
        // The library stays loaded for the rest of the run: QLibrary never unloads on its own.
        if (const QFunctionPointer function = library.resolve(entry)) {
            return {reinterpret_cast<void*>(function), {}};
        }
        error = library.errorString();
    }
    return {nullptr, error};
}

QStringList ModuleFiles(const char* installed, const char* built) {
    return {QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(installed)),
            QString::fromUtf8(built)};
}

}  // namespace zorvane::workbench
