#include <QApplication>
#include <exception>
#include <string>

#include "error_box.h"
#include "error_message_box.h"
#include "program_windows.h"

namespace {

void RunWindows() {
    zorvane::ProgramWindows windows(zorvane::DesktopSetup());
    windows.Form1().show();
    QApplication::exec();
}

// What escapes the windows' creation or the message loop is shown once; the program then ends.
void ShowFatalError(const std::string& message) {
    zorvane::ShowErrorBox(nullptr, std::string(zorvane::kApplicationTitle),
                          zorvane::ErrorBoxText(message));
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    zorvane::SetUpApplication();
    try {
        RunWindows();
    } catch (const std::exception& error) {
        ShowFatalError(error.what());
    } catch (...) {
        ShowFatalError("");
    }
    return 0;
}
