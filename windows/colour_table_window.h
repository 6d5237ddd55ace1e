#pragma once

#include <array>

#include "side_window.h"

class QLabel;
class QTextEdit;

namespace zorvane {

// The colour table of EN 60062:2005 beside a short, editable help text. It has no logic: what it
// shows is fixed when it is built, apart from the user's edits of the help text.
class ColourTableWindow : public SideWindow {
    Q_OBJECT

  public:
    static constexpr int kColumnCount = 4;
    static constexpr int kRowCount = 13;  // the header, then one row per colour

    explicit ColourTableWindow(QWidget* mainWindow = nullptr);

    // The cell panel at row 0..12 (0 is the header) and column 0..3.
    [[nodiscard]] QLabel* Cell(int row, int column) const;

  private:
    void BuildTable();
    QTextEdit* BuildMemo();

    std::array<std::array<QLabel*, kColumnCount>, kRowCount> mCells{};
};

using TForm2 = ColourTableWindow;

}  // namespace zorvane
