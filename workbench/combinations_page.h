#pragma once

#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "combination_search.h"
#include "e_series.h"
#include "workbench_page.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace zorvane::workbench {

class LatestSearch;
class NetworkPartsView;

// The networks of one to four parts that come nearest a target, from a series or from the
// user's own stock list, searched on a worker thread as the inputs change: a row per part count,
// as `combine` prints them.
class CombinationsPage : public WorkbenchPage {
    Q_OBJECT

  public:
    CombinationsPage(QSettings& settings, const QString& group);

    [[nodiscard]] static QIcon Icon();

  signals:
    // Rows for a finished search are on the page.
    void rowsShown();

  private:
    struct Row {
        QLabel* count = nullptr;
        QLabel* network = nullptr;
        QLabel* value = nullptr;
        QLabel* error = nullptr;
        QLabel* exact = nullptr;
        NetworkPartsView* parts = nullptr;
    };

    void InputsChanged();
    void ShowRows(Milliohms target, const std::vector<Combination>& found,
                  std::optional<ESeries> series);
    void ClearRows();
    void LoadStock();
    void SaveStock();
    void CopyRows();
    [[nodiscard]] std::optional<ESeries> ChosenSeries() const;

    QLineEdit* mTarget = nullptr;
    QComboBox* mParts = nullptr;
    QSpinBox* mMost = nullptr;
    QWidget* mStockBox = nullptr;
    QPlainTextEdit* mStock = nullptr;
    QLabel* mStockMessage = nullptr;
    QLabel* mMessage = nullptr;
    QLabel* mResultsFor = nullptr;
    QProgressBar* mBusy = nullptr;
    QPushButton* mCopy = nullptr;
    std::array<Row, kMaxNetworkParts> mRows{};
    QStringList mLines;
    LatestSearch* mSearch = nullptr;
};

}  // namespace zorvane::workbench
