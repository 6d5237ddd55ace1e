#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <vector>

#include "band_code.h"

class QLabel;

namespace zorvane::workbench {

class ColourCombo;

// A row per band, first band first: its label, its colour as a choice of the colours that band
// may hold (swatch and name), and what the colour stands for there.
class BandRows : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kMostBands = 6;

    explicit BandRows(QWidget* parent = nullptr);

    // Shows the bands of `code`, each with its meaning; rows past its last band are hidden.
    void Show(const ResistorCode& code);
    // Hides every row, so nothing of an earlier code is shown or can be chosen.
    void Clear();

    // The colours of the rows shown, first band first.
    [[nodiscard]] std::vector<IecColour> Colours() const;

  signals:
    // The user chose another colour for one of the bands.
    void colourChosen();

  private:
    std::array<QLabel*, kMostBands> mLabels{};
    std::array<ColourCombo*, kMostBands> mCombos{};
    std::array<QLabel*, kMostBands> mMeanings{};
    int mShown = 0;
};

}  // namespace zorvane::workbench
