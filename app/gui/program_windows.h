#pragma once

#include <memory>

#include "about_box.h"
#include "colour_table_window.h"
#include "main_window_logic.h"
#include "parallel_window.h"
#include "tform1.h"
#include "workbench_opener.h"

namespace zorvane {

// Names the application for the desktop and sets its style; call it right after making the
// QApplication.
void SetUpApplication();

// The setup of the running program: its own path and the user's home folder.
[[nodiscard]] MainWindowSetup DesktopSetup();

// The program's windows, each made once and alive until it ends. The side windows open from the
// main window's commands and are made when first opened, so start-up does not pay for them; from
// then on they keep their state and place between openings. The Tools window's opener makes it on
// its first opening only.
class ProgramWindows {
  public:
    explicit ProgramWindows(MainWindowSetup setup);

    [[nodiscard]] TForm1& Form1() { return mForm1; }
    [[nodiscard]] workbench::WorkbenchOpener& Workbench() { return mWorkbench; }

  private:
    template <typename Window>
    Window& MadeOnce(std::unique_ptr<Window>& window) {
        if (!window) {
            window = std::make_unique<Window>(&mForm1);
        }
        return *window;
    }

    TForm1 mForm1;
    std::unique_ptr<TAboutBox> mAboutBox;
    std::unique_ptr<TForm2> mForm2;
    std::unique_ptr<TForm3> mForm3;
    workbench::WorkbenchOpener mWorkbench;
};

}  // namespace zorvane
