// The real program's start-up, made the way its entry point makes it (the main window with the
// real dialogs and the three side windows), ending once the picture the first activation draws
// has been painted. The start-up benchmark times it; the program itself takes no options.

#include <QApplication>
#include <QDir>
#include <QLabel>

#include "about_box.h"
#include "colour_table_window.h"
#include "error_box.h"
#include "first_paint_watcher.h"
#include "image_folder.h"
#include "parallel_window.h"
#include "tform1.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(zorvane::kApplicationTitle.data()));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.zorvane.Zorvane"));

    zorvane::MainWindowSetup setup;
    setup.executablePath = QCoreApplication::applicationFilePath().toStdString();
    setup.separator = '/';
    setup.defaultImageDir = zorvane::DefaultImageDir(QDir::homePath().toStdString(), '/');

    zorvane::TForm1 form1(setup);
    zorvane::TAboutBox aboutBox(&form1);
    zorvane::TForm2 form2(&form1);
    zorvane::TForm3 form3(&form1);
    form1.SetSideWindowOpeners([&aboutBox] { aboutBox.ShowModal(); },
                               [&form2] { form2.ShowModal(); }, [&form3] { form3.ShowModal(); });

    // The body is shown from creation on; the description panel is filled only once the
    // activation has drawn 4K7, so a paint after that shows the drawn picture.
    auto* image1 = form1.findChild<QLabel*>(QStringLiteral("Image1"));
    if (image1 == nullptr) {
        return 1;
    }
    const zorvane::bench::FirstPaintWatcher watcher(
        image1, [&form1] { return !form1.Logic().State().panel5.empty(); });
    form1.show();
    return QApplication::exec();
}
