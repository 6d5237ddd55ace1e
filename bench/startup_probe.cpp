// The real program's start-up, made the way its entry point makes it (the main window with the
// real dialogs and the three side windows), ending once the picture the first activation draws
// has been painted. The start-up benchmark times it; the program itself takes no options.

#include <QApplication>
#include <QLabel>

#include "first_paint_watcher.h"
#include "program_windows.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    zorvane::SetUpApplication();
    zorvane::ProgramWindows windows(zorvane::DesktopSetup());
    zorvane::TForm1& form1 = windows.Form1();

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
