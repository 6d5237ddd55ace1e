#include "program_windows.h"

#include <QApplication>
#include <QDir>
#include <utility>

#include "built_in_icon_style.h"
#include "error_box.h"
#include "image_folder.h"

namespace zorvane {

void SetUpApplication() {
    QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle.data()));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.zorvane.Zorvane"));
    QApplication::setStyle(new BuiltInIconStyle(QApplication::style()));
}

MainWindowSetup DesktopSetup() {
    MainWindowSetup setup;
    setup.executablePath = QCoreApplication::applicationFilePath().toStdString();
    setup.separator = '/';
    setup.defaultImageDir = DefaultImageDir(QDir::homePath().toStdString(), '/');
    return setup;
}

ProgramWindows::ProgramWindows(MainWindowSetup setup) : mForm1(std::move(setup)) {
    mForm1.SetSideWindowOpeners([this] { MadeOnce(mAboutBox).ShowModal(); },
                                [this] { MadeOnce(mForm2).ShowModal(); },
                                [this] { MadeOnce(mForm3).ShowModal(); });
}

}  // namespace zorvane
