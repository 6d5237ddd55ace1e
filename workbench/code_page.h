#pragma once

#include <optional>

#include "band_code.h"
#include "workbench_page.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zorvane::workbench {

class ArtView;
class BandRows;

// The whole colour code both ways, live: a value with its band count, tolerance, coefficient and
// body gives the bands, their meanings, the value as said and written, the tolerance range and
// the art; choosing a band's colour gives the value back.
class CodePage : public WorkbenchPage {
    Q_OBJECT

  public:
    CodePage(QSettings& settings, const QString& group);

    [[nodiscard]] static QIcon Icon();

    // "4K7  yellow violet red gold  4.7 kΩ ±5%" onto the clipboard; nothing without a code.
    void CopyLine();
    void SavePictureAs();
    // Shows the code of these bands as if each had been chosen in its row, the keyboard on the
    // first band: a reading made elsewhere comes here to be corrected.
    void ShowBands(const std::vector<IecColour>& bands);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildInputs();
    void BuildResults();
    void Restore();
    void FillTolerances();
    void FillCoefficients();
    void BandsChanged();
    void InputsChanged();
    void ColourChosen();
    void FollowBands(const std::vector<IecColour>& bands);
    void StoreInputs();
    [[nodiscard]] BandCodeRequest Request() const;
    void ShowCode(const ResistorCode& code);
    void ShowRefusal(const QString& sentence);
    void SelectTolerance(std::optional<double> percent);
    void SelectCoefficient(std::optional<int> ppm);

    QLineEdit* mValue = nullptr;
    QComboBox* mBands = nullptr;
    QComboBox* mTolerance = nullptr;
    QComboBox* mCoefficient = nullptr;
    QRadioButton* mNeutral = nullptr;
    QRadioButton* mBlue = nullptr;
    ArtView* mArt = nullptr;
    BandRows* mRows = nullptr;
    QLabel* mSpoken = nullptr;
    QLabel* mLetters = nullptr;
    QLabel* mRange = nullptr;
    QLabel* mMessage = nullptr;
    QPushButton* mCopy = nullptr;
    QPushButton* mSave = nullptr;
    std::optional<ResistorCode> mCode;
};

}  // namespace zorvane::workbench
