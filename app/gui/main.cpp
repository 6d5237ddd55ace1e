#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <exception>

#include "about_box.h"
#include "colour_table_window.h"
#include "error_box.h"
#include "image_folder.h"
#include "parallel_window.h"
#include "tform1.h"

namespace {

void RunWindows() {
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
                               [&form2] { form2.ShowModal(); }, [&form3] { form3.ShowModal(); });

    form1.show();
    QApplication::exec();
}

// What escapes the windows' creation or the message loop is shown once; the program then ends.
void ShowFatalError(const std::string& message) {
    QMessageBox box(QMessageBox::Critical, QString::fromLatin1(zorvane::kApplicationTitle.data()),
                    QString::fromStdString(zorvane::ErrorBoxText(message)), QMessageBox::Ok);
    box.exec();
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(zorvane::kApplicationTitle.data()));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.zorvane.Zorvane"));
    try {
        RunWindows();
    } catch (const std::exception& error) {
        ShowFatalError(error.what());
    } catch (...) {
        ShowFatalError("");
    }
    return 0;
}
