#pragma once

#include "about_box.h"
#include "colour_table_window.h"
#include "main_window_logic.h"
#include "parallel_window.h"
#include "tform1.h"
#include "workbench_opener.h"

namespace zorvane {

// Names the application for the desktop; call it right after making the QApplication.
void NameApplication();

// The setup of the running program: its own path and the user's home folder.
[[nodiscard]] MainWindowSetup DesktopSetup();

// The program's four windows, made once in this order and alive until it ends; the side windows
// open from the main window's commands. The Tools window is made on its first opening only.
class ProgramWindows {
  public:
    explicit ProgramWindows(MainWindowSetup setup);

    [[nodiscard]] TForm1& Form1() { return mForm1; }
    [[nodiscard]] workbench::WorkbenchOpener& Workbench() { return mWorkbench; }

  private:
    TForm1 mForm1;
    TAboutBox mAboutBox;
    TForm2 mForm2;
    TForm3 mForm3;
    workbench::WorkbenchOpener mWorkbench;
};

}  // namespace zorvane
