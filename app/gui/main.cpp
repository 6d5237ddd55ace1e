#include <QApplication>
#include <QDir>

#include "image_folder.h"
#include "tform1.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zorvane"));

    zorvane::MainWindowSetup setup;
    setup.executablePath = QCoreApplication::applicationFilePath().toStdString();
    setup.separator = '/';
    setup.defaultImageDir = zorvane::DefaultImageDir(QDir::homePath().toStdString(), '/');

    zorvane::TForm1 form1(setup);
    form1.show();
    return QApplication::exec();
}
