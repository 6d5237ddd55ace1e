#pragma once

#include <vector>

#include "label_content.h"
#include "label_sheet.h"
#include "workbench_page.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QSpinBox;

namespace zorvane::workbench {

class LabelPreview;

// Drawer labels, one per value of a series or of a list kept on the page, on a sticker sheet:
// a preview of each page as it prints, the PDF `labels` writes for the same inputs, and
// printing at full scale.
class LabelsPage : public WorkbenchPage {
    Q_OBJECT

  public:
    LabelsPage(QSettings& settings, const QString& group);

    [[nodiscard]] static QIcon Icon();

    // Prints every page on `printer` at 100%, on the sheet's paper with no margins added.
    void PrintOn(QPrinter& printer);

  private:
    void InputsChanged();
    void ShowPage(int page);
    void LoadValues();
    void SaveValues();
    // Where Save PDF and printing to a file start.
    [[nodiscard]] QString PdfFolder() const;
    void SavePdf();
    void Print();
    [[nodiscard]] art::LabelSheet Sheet() const;
    [[nodiscard]] int PageCount() const;

    QComboBox* mSource = nullptr;
    QLineEdit* mFrom = nullptr;
    QLineEdit* mTo = nullptr;
    QWidget* mValuesBox = nullptr;
    QPlainTextEdit* mValues = nullptr;
    QComboBox* mBands = nullptr;
    QComboBox* mSheet = nullptr;
    QSpinBox* mOffset = nullptr;
    QLabel* mSummary = nullptr;
    QLabel* mMessage = nullptr;
    LabelPreview* mPreview = nullptr;
    QLabel* mPageNumber = nullptr;
    QPushButton* mPrevious = nullptr;
    QPushButton* mNext = nullptr;
    QPushButton* mSavePdf = nullptr;
    QPushButton* mPrint = nullptr;
    std::vector<art::LabelContent> mLabels;
    int mPage = 0;
};

}  // namespace zorvane::workbench
