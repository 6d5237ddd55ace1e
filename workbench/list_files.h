#pragma once

#include <QString>

class QSettings;
class QWidget;

namespace zorvane::workbench {

// A list of values kept on a page (a stock list, values to label), read from and written to a
// text file through the file dialogs, which start in the folder `folderKey` of the settings
// remembers, else in the user's Documents folder.
struct ListFileResult {
    bool done = false;  // false when cancelled or refused
    QString text;       // the list read
    QString error;      // one sentence when the file could not be read or written
};

[[nodiscard]] ListFileResult LoadListFile(QWidget* parent, QSettings& settings,
                                          const QString& folderKey, const QString& title);

// Written whole or not at all: a full disk leaves the old file as it was.
[[nodiscard]] ListFileResult SaveListFile(QWidget* parent, QSettings& settings,
                                          const QString& folderKey, const QString& title,
                                          const QString& suggestedName, const QString& text);

}  // namespace zorvane::workbench
