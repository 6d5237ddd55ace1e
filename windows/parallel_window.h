#pragma once

#include "side_window.h"

class QLineEdit;
class QShowEvent;

namespace zorvane {

// Two formulas for resistors in parallel beside entry boxes for R1, R2 and R3 and a box for the
// result RX. The entry boxes filter what is typed into them down to the characters of the value
// notation; RX follows them as they change, and every opening empties all four boxes.
class ParallelWindow : public SideWindow {
    Q_OBJECT

  public:
    explicit ParallelWindow(QWidget* mainWindow = nullptr);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void FormActivate();
    void Edit2Change();
    void Edit3Change();
    void Edit4Change();
    void ShowResult();

    QLineEdit* mEdit1 = nullptr;
    QLineEdit* mEdit2 = nullptr;
    QLineEdit* mEdit3 = nullptr;
    QLineEdit* mEdit4 = nullptr;
};

using TForm3 = ParallelWindow;

}  // namespace zorvane
