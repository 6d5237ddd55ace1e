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
    QString key;             // names the page when it is opened and its group in the settings
    const char* menuSource;  // its item in the Tools menu in English: "Colour &Code..."
    QIcon (*icon)();
    WorkbenchPage* (*make)(QSettings& settings, const QString& group);

    // Its item in the main window's Tools menu, in the windows' language.
    [[nodiscard]] QString MenuText() const;

    // Its name in the window's list of pages: the menu item's, so the item opens a page of the
    // same name ("Colour Code").
    [[nodiscard]] QString Title() const;
};

// The pages in the order of the list and the menu.
[[nodiscard]] std::span<const PageEntry> WorkbenchPages();

}  // namespace zorvane::workbench
