#pragma once

#include <array>
#include <optional>

#include "milliohms.h"
#include "workbench_page.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace zorvane::workbench {

class ArtView;

// The nearest standard value of a series, live: the nearest one and the values below and above
// it, each with its error in percent of the value typed and its bands.
class NearestPage : public WorkbenchPage {
    Q_OBJECT

  public:
    NearestPage(QSettings& settings, const QString& group);

    [[nodiscard]] static QIcon Icon();

  private:
    struct Row {
        QLabel* value = nullptr;
        QLabel* error = nullptr;
        ArtView* art = nullptr;
        QLabel* bands = nullptr;
    };

    void InputsChanged();
    void ShowRow(Row& row, std::optional<Milliohms> standard, Milliohms value);
    void ClearRows();

    QLineEdit* mValue = nullptr;
    QComboBox* mSeries = nullptr;
    std::array<Row, 3> mRows{};
    QLabel* mMessage = nullptr;
};

}  // namespace zorvane::workbench
