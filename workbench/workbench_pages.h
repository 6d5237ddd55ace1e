#pragma once

#include <QIcon>
#include <QString>
#include <span>

class QSettings;

namespace zorvane::workbench {

class WorkbenchPage;

// What the Tools window and the Tools menu know of a page. A new page is one file and one entry
// in WorkbenchPages().
struct PageEntry {
    QString key;       // names the page when it is opened and its group in the settings
    QString menuText;  // its item in the main window's Tools menu
    QString title;     // its name in the window's list of pages
    QIcon (*icon)();
    WorkbenchPage* (*make)(QSettings& settings, const QString& group);
};

// The pages in the order of the list and the menu.
[[nodiscard]] std::span<const PageEntry> WorkbenchPages();

}  // namespace zorvane::workbench
