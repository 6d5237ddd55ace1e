#include <QApplication>
#include <QDir>

#include "about_box.h"
#include "colour_table_window.h"
#include "image_folder.h"
#include "parallel_window.h"
#include "tform1.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zorvane"));

    zorvane::MainWindowSetup setup;
    setup.executablePath = QCoreApplication::applicationFilePath().toStdString();
    setup.separator = '/';
    setup.defaultImageDir = zorvane::DefaultImageDir(QDir::homePath().toStdString(), '/');

    // The windows are made once, in this order, and live until the program ends.
    zorvane::TForm1 form1(setup);
    zorvane::TAboutBox aboutBox(&form1);
    zorvane::TForm2 form2(&form1);
    zorvane::TForm3 form3(&form1);
    form1.SetSideWindowOpeners([&aboutBox] { aboutBox.ShowModal(); },
                               [&form2] { form2.ShowModal(); },
                               [&form3] { form3.ShowModal(); });

    form1.show();
    return QApplication::exec();
}
