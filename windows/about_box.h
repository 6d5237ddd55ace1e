#pragma once

#include "side_window.h"

namespace zorvane {

// One sentence about the program and who offers it.
class AboutBox : public SideWindow {
    Q_OBJECT

  public:
    explicit AboutBox(QWidget* mainWindow = nullptr);
};

using TAboutBox = AboutBox;

}  // namespace zorvane
