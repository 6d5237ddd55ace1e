/*
 * Builds a form with a value and a series over a grid of three result rows, and recomputes the
 * rows whenever either input changes. InputsChanged is the single path: it stores the inputs,
 * blanks the rows and the message, reads the value, looks up its standard neighbours and hands
 * each to ShowRow. A value that is refused leaves its reason in the message below the grid. The
 * constructor restores the stored inputs before it connects the signals, then runs that path once
 * itself.
 */
#include "nearest_page.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

#include "art_view.h"
#include "band_code.h"
#include "code_texts.h"
#include "colour_swatch.h"
#include "figure_texts.h"
#include "letter_notation.h"
#include "nearest_value.h"
#include "page_texts.h"
#include "painted_icon.h"
#include "part_code.h"
#include "resistance_reading.h"

namespace zorvane::workbench {

namespace {

const QString kValueKey = QStringLiteral("value");
const QString kSeriesKey = QStringLiteral("series");

// Past either end of the series.
const QString kNone = QStringLiteral("–");

// In the order of mRows and of kRowCaptions: one index picks the name, the caption and the row,
// and InputsChanged fills the rows in this order too.
constexpr std::array<const char*, 3> kRowNames = {"nearest", "below", "above"};
constexpr std::array<const char*, 3> kRowCaptions = {
    QT_TRANSLATE_NOOP("zorvane::workbench::NearestPage", "Nearest"),
    QT_TRANSLATE_NOOP("zorvane::workbench::NearestPage", "Below"),
    QT_TRANSLATE_NOOP("zorvane::workbench::NearestPage", "Above")};

}  // namespace

NearestPage::NearestPage(QSettings& settings, const QString& group)
    : WorkbenchPage(settings, group) {
    mValue = new QLineEdit(this);
    mValue->setObjectName(QStringLiteral("value"));
    mValue->setPlaceholderText(tr("4K8, 4.8k or 4800"));
    mSeries = new QComboBox(this);
    mSeries->setObjectName(QStringLiteral("series"));
    for (const ESeries series : kAllESeries) {
        // The series travels as item data, which InputsChanged and ShowRow cast back to ESeries.
        mSeries->addItem(SeriesText(series), static_cast<int>(series));
    }
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    mValue->setMinimumWidth(mValue->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 16);
    form->addRow(Caption(tr("&Value"), mValue), mValue);
    form->addRow(Caption(tr("&Series"), mSeries), mSeries);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Standard value"), this), 0, 1);
    grid->addWidget(new QLabel(tr("Error"), this), 0, 2, Qt::AlignRight);
    // Spans columns 3 and 4, the picture and the names of the bands.
    grid->addWidget(new QLabel(tr("Bands"), this), 0, 3, 1, 2);
    for (std::size_t at = 0; at < mRows.size(); ++at) {
        const int line = static_cast<int>(at) + 1;
        const QString name = QString::fromLatin1(kRowNames[at]);
        Row& row = mRows[at];
        row.value = new QLabel(this);
        row.value->setObjectName(name + QStringLiteral("Value"));
        row.error = new QLabel(this);
        row.error->setObjectName(name + tr("Error"));
        row.error->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row.art = new ArtView(this);
        row.art->setObjectName(name + QStringLiteral("Art"));
        row.art->setAccessibleName(tr("Picture"));
        row.art->setMinimumWidth(100);
        row.art->setMaximumSize(240, 60);
        row.bands = new QLabel(this);
        row.bands->setObjectName(name + tr("Bands"));
        // Five bands' names take two lines where the page is narrow.
        row.bands->setWordWrap(true);
        for (QLabel* label : {row.value, row.error, row.bands}) {
            label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        }
        grid->addWidget(Caption(tr(kRowCaptions[at]), row.value), line, 0);
        grid->addWidget(row.value, line, 1);
        grid->addWidget(row.error, line, 2);
        grid->addWidget(row.art, line, 3);
        grid->addWidget(row.bands, line, 4);
    }
    // The band names take all spare width, so they wrap only when the page leaves them too little.
    grid->setColumnStretch(4, 1);
    mMessage = new QLabel(this);
    mMessage->setObjectName(QStringLiteral("message"));
    mMessage->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(grid);
    layout->addWidget(mMessage);
    layout->addStretch();

    // Both inputs are restored before the signals are connected. Otherwise setText would run
    // InputsChanged, which would store the combo box's first series over the stored one before it
    // is read below.
    mValue->setText(Stored(kValueKey, QStringLiteral("4K8")).toString());
    const auto series =
        SeriesNamed(Stored(kSeriesKey, QStringLiteral("E24")).toString().toStdString());
    // Uses the enumerator's value as an index, which holds only while kAllESeries lists the series
    // in enumerator order from 0. An unknown stored name falls back to E24.
    mSeries->setCurrentIndex(static_cast<int>(series.value_or(ESeries::E24)));
    connect(mValue, &QLineEdit::textChanged, this, &NearestPage::InputsChanged);
    connect(mSeries, &QComboBox::currentIndexChanged, this, &NearestPage::InputsChanged);
    // Restoring the inputs fired nothing, so the rows are filled here for the first time.
    InputsChanged();
}

void NearestPage::InputsChanged() {
    const auto series = static_cast<ESeries>(mSeries->currentData().toInt());
    // Stored before the value is read, so half-typed or refused text is kept as well.
    Store(kValueKey, mValue->text());
    Store(kSeriesKey, SeriesText(series));
    // Cleared before anything can return or throw, so results of the previous input never stand
    // beside an empty or refused value.
    ClearRows();
    mMessage->clear();
    // An empty field is not an error: the rows stay blank and no message appears.
    if (mValue->text().trimmed().isEmpty()) {
        return;
    }
    try {
        const Milliohms value = ResistanceFromText(mValue->text().toStdString());
        const NearestValue found = NearestStandardValue(value, series);
        // With 4K8 typed and E24 chosen, nearest and below are both 4K7 and above is 5K1; the same
        // standard value may fill two rows.
        ShowRow(mRows[0], found.nearest, value);
        ShowRow(mRows[1], found.below, value);
        ShowRow(mRows[2], found.above, value);
    } catch (const CodeRefused& refused) {
        mMessage->setText(Text(refused.what()));
    }
}

void NearestPage::ShowRow(Row& row, std::optional<Milliohms> standard, Milliohms value) {
    // A missing neighbour shows a dash, unlike ClearRows, which leaves the row blank because there
    // is no result at all.
    if (!standard) {
        row.value->setText(kNone);
        row.error->clear();
        row.art->Clear();
        row.bands->clear();
        return;
    }
    const auto series = static_cast<ESeries>(mSeries->currentData().toInt());
    const ResistorCode code = EncodeResistor(*standard, PartRequest(series));
    row.value->setText(Text(LetterNotation(*standard)));
    // The share is of the typed value: 4K7 against 4K8 is 100 in 4800, about 2.1%.
    row.error->setText(Text(SignedPercentText(ErrorShare(*standard, value))));
    row.art->SetArt(art::ResistorArt(BandPaints(code.bands), art::BodyStyle::Neutral));
    row.bands->setText(ColourWordsText(BandWordsLine(code.bands)));
}

void NearestPage::ClearRows() {
    for (Row& row : mRows) {
        row.value->clear();
        row.error->clear();
        row.art->Clear();
        row.bands->clear();
    }
}

QIcon NearestPage::Icon() {
    return PaintedIcon([](QPainter& painter, const QRectF& square) {
        // Everything is measured in sixteenths of the square, so the drawing scales with the icon.
        const double unit = square.width() / 16.0;
        const double base = square.top() + 11 * unit;
        painter.setPen(QPen(QColor(40, 40, 48), unit));
        painter.drawLine(QPointF(square.left() + unit, base), QPointF(square.right() - unit, base));
        // The ticks stand at 2.5, 6.1, 9.7 and 13.3 units and reach from 8 down to the base line
        // at 11.
        for (int tick = 0; tick < 4; ++tick) {
            const double x = square.left() + (2.5 + tick * 3.6) * unit;
            painter.drawLine(QPointF(x, base - 3 * unit), QPointF(x, base));
        }
        // The pointer stands over the tick nearest to it.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(200, 40, 40));
        // The third tick's place, 2.5 + 2 * 3.6; it has to move along with the tick spacing above.
        // The tip ends at 6.5 units, 1.5 above the tick.
        const double x = square.left() + 9.7 * unit;
        painter.drawPolygon(QPolygonF({QPointF(x - 2 * unit, square.top() + 2 * unit),
                                       QPointF(x + 2 * unit, square.top() + 2 * unit),
                                       QPointF(x, square.top() + 6.5 * unit)}));
    });
}

}  // namespace zorvane::workbench
