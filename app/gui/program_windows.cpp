/*
 * Prepares the application object and links the program's windows. The main window gets callbacks
 * for its commands; choosing a side window's command makes that window if it does not exist yet
 * and opens it modally. The callbacks hold this, so they may run only while the object lives.
 */
#include "program_windows.h"

#include <QApplication>
#include <QDir>
#include <utility>
#include <vector>

#include "built_in_icon_style.h"
#include "error_box.h"
#include "image_folder.h"
#include "translations.h"
#include "workbench_pages.h"

namespace zorvane {

void SetUpApplication() {
    QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle.data()));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.zorvane.Zorvane"));
    // QApplication takes ownership of the new style, so nothing here deletes it.
    QApplication::setStyle(new BuiltInIconStyle(QApplication::style()));
    InstallDesktopLanguage();
}

MainWindowSetup DesktopSetup() {
    MainWindowSetup setup;
    setup.executablePath = QCoreApplication::applicationFilePath().toStdString();
    setup.separator = '/';
    setup.defaultImageDir = DefaultImageDir(QDir::homePath().toStdString(), '/');
    return setup;
}

ProgramWindows::ProgramWindows(MainWindowSetup setup)
    : mForm1(std::move(setup)), mWorkbench(&mForm1) {
    mForm1.SetSideWindowOpeners([this] { MadeOnce(mAboutBox).OpenModal(); },
                                [this] { MadeOnce(mForm2).OpenModal(); },
                                [this] { MadeOnce(mForm3).OpenModal(); });
    std::vector<ToolMenuItem> tools;
    for (const workbench::PageEntry& page : workbench::WorkbenchPages()) {
        // The key is copied, because page ends with the loop.
        tools.push_back({page.MenuText(), [this, key = page.key] { mWorkbench.Open(key); }});
    }
    mForm1.SetToolOpeners(std::move(tools));
}

}  // namespace zorvane
