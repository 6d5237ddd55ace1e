#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "photo_reading.h"

class QButtonGroup;
class QLabel;
class QRadioButton;

namespace zorvane::workbench {

// The readings of a photo, likeliest first, a row each: the value in letter notation (a choice
// among the rows) and as said, a swatch and the name of each band's colour, the tolerance, and
// how sure the reader is, under a caption that leads the keyboard to the rows. A screen reader
// reads each row whole by its choice's name.
class ReadingRows : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kMostRows = 5;
    static constexpr int kMostBands = 6;

    explicit ReadingRows(QWidget* parent = nullptr);

    // Shows the readings, the first one chosen; readings past kMostRows are left out.
    void Show(const std::vector<photo::PhotoReading>& readings);
    void Clear();
    // The row chosen, counted from 0.
    [[nodiscard]] std::optional<std::size_t> Chosen() const;

  signals:
    // Another row was chosen, by the user or by Show.
    void chosen();

  private:
    struct Row {
        QRadioButton* value = nullptr;
        QLabel* spoken = nullptr;
        std::array<QLabel*, kMostBands> swatches{};
        std::array<QLabel*, kMostBands> colours{};
        QLabel* tolerance = nullptr;
        QLabel* sure = nullptr;
    };

    QButtonGroup* mGroup = nullptr;
    std::array<Row, kMostRows> mRows{};
};

// "93% sure": a confidence as a whole percentage.
[[nodiscard]] QString SureText(double confidence);

// A reading in words, as a screen reader says its row: "4K7, 4.7 kΩ: yellow violet red gold,
// ±5%, 93% sure".
[[nodiscard]] QString ReadingWords(const photo::PhotoReading& reading);

// The same without how sure the reader is: "4K7, 4.7 kΩ: yellow violet red gold, ±5%".
[[nodiscard]] QString ValueWords(const photo::PhotoReading& reading);

}  // namespace zorvane::workbench
