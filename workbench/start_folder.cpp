/*
 * Tries the candidates in order and takes the first that is an existing folder now; the home
 * folder, as the last resort, is returned unchecked.
 */
#include "start_folder.h"

#include <QDir>
#include <QFileInfo>

namespace zorvane::workbench {

QString StartFolder(const QString& lastUsed, QStandardPaths::StandardLocation usersOwn) {
    if (!lastUsed.isEmpty() && QFileInfo(lastUsed).isDir()) {
        return lastUsed;
    }
    const QString own = QStandardPaths::writableLocation(usersOwn);
    if (!own.isEmpty() && QFileInfo(own).isDir()) {
        return own;
    }
    return QDir::homePath();
}

}  // namespace zorvane::workbench
