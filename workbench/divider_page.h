#pragma once

#include <array>
#include <optional>

#include "divider_search.h"
#include "e_series.h"
#include "workbench_page.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace zorvane::workbench {

class LatestSearch;
class NetworkPartsView;

// The voltage divider nearest a ratio, or an output voltage from an input one, with R1 + R2
// kept near an impedance: the best of one part per leg and of up to two parts per leg, as
// `divider` gives them, beside a small schematic. Searched on a worker thread as inputs change.
class DividerPage : public WorkbenchPage {
    Q_OBJECT

  public:
    DividerPage(QSettings& settings, const QString& group);

    [[nodiscard]] static QIcon Icon();

  signals:
    // The answers of a finished search are on the page.
    void answersShown();

  private:
    struct Leg {
        QLabel* network = nullptr;
        NetworkPartsView* parts = nullptr;
    };
    struct Answer {
        Leg top;
        Leg bottom;
        QLabel* reached = nullptr;
        QLabel* error = nullptr;
        QLabel* power = nullptr;
    };

    void InputsChanged();
    void ShowAnswer(Answer& answer, const std::optional<Divider>& found, const DividerAim& aim,
                    ESeries series, const std::optional<ExactValue>& vin);
    void ClearAnswers();
    // The ratio asked for and the input voltage when one was given, exact as typed; nothing,
    // with the reason shown, for inputs that do not read.
    [[nodiscard]] std::optional<std::pair<ExactValue, std::optional<ExactValue>>> Goal();

    QRadioButton* mByRatio = nullptr;
    QRadioButton* mByVoltages = nullptr;
    QLineEdit* mRatio = nullptr;
    QLineEdit* mVin = nullptr;
    QLineEdit* mVout = nullptr;
    QComboBox* mSeries = nullptr;
    QLineEdit* mImpedance = nullptr;
    QDoubleSpinBox* mSpread = nullptr;
    std::array<Answer, 2> mAnswers{};
    QLabel* mMessage = nullptr;
    LatestSearch* mSearch = nullptr;
};

}  // namespace zorvane::workbench
