#include "program_windows.h"

#include <QApplication>
#include <QDir>
#include <utility>
#include <vector>

#include "error_box.h"
#include "image_folder.h"
#include "workbench_pages.h"

namespace zorvane {

void NameApplication() {
    QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle.data()));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.zorvane.Zorvane"));
}

MainWindowSetup DesktopSetup() {
    MainWindowSetup setup;
    setup.executablePath = QCoreApplication::applicationFilePath().toStdString();
    setup.separator = '/';
    setup.defaultImageDir = DefaultImageDir(QDir::homePath().toStdString(), '/');
    return setup;
}

ProgramWindows::ProgramWindows(MainWindowSetup setup)
    : mForm1(std::move(setup)),
      mAboutBox(&mForm1),
      mForm2(&mForm1),
      mForm3(&mForm1),
      mWorkbench(&mForm1) {
    mForm1.SetSideWindowOpeners([this] { mAboutBox.ShowModal(); }, [this] { mForm2.ShowModal(); },
                                [this] { mForm3.ShowModal(); });
    std::vector<ToolMenuItem> tools;
    for (const workbench::PageEntry& page : workbench::WorkbenchPages()) {
        tools.push_back({page.menuText, [this, key = page.key] { mWorkbench.Open(key); }});
    }
    mForm1.SetToolOpeners(std::move(tools));
}

}  // namespace zorvane
