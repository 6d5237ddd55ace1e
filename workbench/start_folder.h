#pragma once

#include <QStandardPaths>
#include <QString>

namespace zorvane::workbench {

// Where a file dialog starts: the folder the user last chose there, while it still exists; else
// the user's own folder for such files (Pictures, Documents), else the home folder. Never the
// program's working folder, which for an installed program is a folder of its own files.
[[nodiscard]] QString StartFolder(const QString& lastUsed,
                                  QStandardPaths::StandardLocation usersOwn);

}  // namespace zorvane::workbench
