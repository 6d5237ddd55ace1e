/*
 * Commits a file only after its callback reports success; otherwise QSaveFile discards the
 * temporary data and one exception reports the failure.
 */
#include "saved_output.h"

#include <QSaveFile>
#include <stdexcept>

namespace zorvane::art {

void SaveOutput(const QString& path, const std::function<bool(QIODevice&)>& write) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !write(file) || !file.commit()) {
        throw std::runtime_error(QStringLiteral("Cannot create file %1.").arg(path).toStdString());
    }
}

}  // namespace zorvane::art
