#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "error_box.h"
#include "program_windows.h"

namespace {

void RunWindows() {
    zorvane::ProgramWindows windows(zorvane::DesktopSetup());
    windows.Form1().show();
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
    zorvane::NameApplication();
    try {
        RunWindows();
    } catch (const std::exception& error) {
        ShowFatalError(error.what());
    } catch (...) {
        ShowFatalError("");
    }
    return 0;
}
