/*
 * Lists readings in a fixed grid of rows built once by the constructor; Show fills and reveals as
 * many as it needs, and Clear empties and hides them all. The radio buttons share one exclusive
 * group whose ids are the places in the list given to Show, so Chosen can be used as an index into
 * that list. The free functions build the row's spoken text from the same pieces as its cells, so
 * what is heard agrees with what is seen.
 */
#include "reading_rows.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "band_meaning.h"
#include "code_texts.h"
#include "colour_swatch.h"
#include "letter_notation.h"
#include "page_texts.h"

namespace zorvane::workbench {

namespace {

constexpr int kSwatchSize = 14;

// A part without a tolerance band.
const QString kNoTolerance = QStringLiteral("–");

[[nodiscard]] QString ToleranceCell(const photo::PhotoReading& reading) {
    return reading.tolerancePercent ? Text(ToleranceBandText(*reading.tolerancePercent))
                                    : kNoTolerance;
}

}  // namespace

// Clamped first, so 1.2 gives 100 and a negative value 0. Halves round up: 0.125 is 12.5 percent
// and shows as 13.
QString SureText(double confidence) {
    const long percent = std::lround(std::clamp(confidence, 0.0, 1.0) * 100.0);
    return ReadingRows::tr("%1% sure").arg(percent);
}

QString ValueWords(const photo::PhotoReading& reading) {
    // All four texts go in with one arg call, so a percent sign and digit inside one of them is
    // not replaced by the next.
    return ReadingRows::tr("%1, %2: %3, %4")
        .arg(Text(LetterNotation(reading.value)), Text(SpokenValue(reading.value)),
             ColourWordsText(BandWordsLine(reading.bands)), ToleranceCell(reading));
}

QString ReadingWords(const photo::PhotoReading& reading) {
    return ReadingRows::tr("%1, %2").arg(ValueWords(reading), SureText(reading.confidence));
}

ReadingRows::ReadingRows(QWidget* parent) : QWidget(parent), mGroup(new QButtonGroup(this)) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    // A sibling of the rows' choices: only so does a screen reader take it for their label.
    auto* caption = new QLabel(tr("Rea&dings"), this);
    grid->addWidget(caption, 0, 0, 1, -1);
    for (int line = 1; line <= kMostRows; ++line) {
        const QString number = QString::number(line);
        Row& row = mRows[static_cast<std::size_t>(line - 1)];
        row.value = new QRadioButton(this);
        row.value->setObjectName(QStringLiteral("reading") + number);
        mGroup->addButton(row.value, line - 1);
        row.spoken = new QLabel(this);
        row.spoken->setObjectName(QStringLiteral("spoken") + number);
        grid->addWidget(row.value, line, 0);
        grid->addWidget(row.spoken, line, 1);
        for (int band = 0; band < kMostBands; ++band) {
            const auto at = static_cast<std::size_t>(band);
            const QString name = number + QLatin1Char('_') + QString::number(band + 1);
            row.swatches[at] = new QLabel(this);
            row.swatches[at]->setObjectName(QStringLiteral("swatch") + name);
            row.colours[at] = new QLabel(this);
            row.colours[at]->setObjectName(QStringLiteral("colour") + name);
            // Each band takes two columns after the value and its spoken form: band 0 has 2 and 3,
            // band 5 has 12 and 13. That puts the tolerance in 14 and the sureness in 15.
            grid->addWidget(row.swatches[at], line, 2 + 2 * band);
            grid->addWidget(row.colours[at], line, 3 + 2 * band);
        }
        row.tolerance = new QLabel(this);
        row.tolerance->setObjectName(QStringLiteral("tolerance") + number);
        row.sure = new QLabel(this);
        row.sure->setObjectName(QStringLiteral("sure") + number);
        row.sure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(row.tolerance, line, 2 + 2 * kMostBands);
        grid->addWidget(row.sure, line, 3 + 2 * kMostBands);
    }
    // Column 16 stays empty and takes the spare width, which keeps the cells together.
    grid->setColumnStretch(4 + 2 * kMostBands, 1);
    caption->setBuddy(mRows[0].value);
    connect(mGroup, &QButtonGroup::idToggled, this, [this](int /*id*/, bool checked) {
        // A change of row toggles two buttons, the old one off and the new one on; counting only
        // the second emits chosen() once.
        if (checked) {
            emit chosen();
        }
    });
    Clear();
}

void ReadingRows::Show(const std::vector<photo::PhotoReading>& readings) {
    // Also unchecks the first row, so checking it below is a real change and emits chosen() even
    // when it was the choice before.
    Clear();
    const std::size_t shown = std::min(readings.size(), mRows.size());
    for (std::size_t line = 0; line < shown; ++line) {
        const photo::PhotoReading& reading = readings[line];
        Row& row = mRows[line];
        row.value->setText(Text(LetterNotation(reading.value)));
        row.value->setAccessibleName(ReadingWords(reading));
        row.spoken->setText(Text(SpokenValue(reading.value)));
        // A reading with fewer bands leaves its last cells hidden, as Clear set them. Bands past
        // kMostBands get no cell, but the accessible name still covers them.
        for (std::size_t band = 0; band < reading.bands.size() && band < kMostBands; ++band) {
            row.swatches[band]->setPixmap(
                SwatchIcon(reading.bands[band]).pixmap(kSwatchSize, kSwatchSize));
            row.colours[band]->setText(Text(ColourName(reading.bands[band])));
            row.swatches[band]->setVisible(true);
            row.colours[band]->setVisible(true);
        }
        row.tolerance->setText(ToleranceCell(reading));
        row.sure->setText(SureText(reading.confidence));
        for (QWidget* cell :
             {static_cast<QWidget*>(row.value), static_cast<QWidget*>(row.spoken),
              static_cast<QWidget*>(row.tolerance), static_cast<QWidget*>(row.sure)}) {
            cell->setVisible(true);
        }
    }
    // Has to follow the filling, because chosen() goes out from within setChecked and its slots
    // may look at the rows. With no readings nothing is emitted and Chosen stays empty.
    if (shown > 0) {
        mRows[0].value->setChecked(true);
    }
}

// Emits no chosen(), since it only unchecks; an owner that calls it has to drop its own idea of
// the choice.
void ReadingRows::Clear() {
    // An exclusive group keeps one button checked; it lets go of it only while not exclusive.
    mGroup->setExclusive(false);
    for (Row& row : mRows) {
        row.value->setChecked(false);
        row.value->setText({});
        row.value->setAccessibleName({});
        row.value->setVisible(false);
        for (QLabel* label : {row.spoken, row.tolerance, row.sure}) {
            label->clear();
            label->setVisible(false);
        }
        for (std::size_t band = 0; band < kMostBands; ++band) {
            row.swatches[band]->clear();
            row.colours[band]->clear();
            row.swatches[band]->setVisible(false);
            row.colours[band]->setVisible(false);
        }
    }
    mGroup->setExclusive(true);
}

std::optional<std::size_t> ReadingRows::Chosen() const {
    const int id = mGroup->checkedId();
    // The group's id is -1 while no button is checked, as after Clear.
    return id < 0 ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(id));
}

}  // namespace zorvane::workbench
