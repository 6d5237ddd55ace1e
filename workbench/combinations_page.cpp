/*
 * Finds the networks nearest a target resistance while the user types, and shows a row for each
 * one found. Every change of an input runs InputsChanged, which stores the inputs, stops the
 * running search, empties the rows, checks target and stock, and only then starts a new search.
 * The search works on copies and hands back a closure that calls ShowRows, the one place that
 * fills the rows and the lines for the clipboard. ChosenSeries decides between a series and the
 * stock list. The constructor has to restore the inputs before it connects their signals.
 */
#include "combinations_page.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "code_refused.h"
#include "combination_lines.h"
#include "figure_texts.h"
#include "latest_search.h"
#include "letter_notation.h"
#include "line_mark.h"
#include "list_files.h"
#include "network_parts_view.h"
#include "network_texts.h"
#include "page_texts.h"
#include "painted_icon.h"
#include "resistance_reading.h"
#include "stock_text.h"

namespace zorvane::workbench {

namespace {

// Renaming a key makes the page forget what was stored under the old name, and it falls back to
// the default.
const QString kTargetKey = QStringLiteral("target");
const QString kPartsKey = QStringLiteral("parts");
const QString kMostKey = QStringLiteral("most");
const QString kStockKey = QStringLiteral("stock");

// The choice of parts that stands for the user's stock list, after the series.
// Stored in the settings in English, whatever the language shown.
const QString kMyStock = QStringLiteral("My stock");
// Item data of the stock entry. The series carry their enum values as data, so this number must
// stay outside them.
constexpr int kStockChoice = -1;

constexpr int kDefaultMost = 3;

}  // namespace

CombinationsPage::CombinationsPage(QSettings& settings, const QString& group)
    : WorkbenchPage(settings, group) {
    mSearch = new LatestSearch(this);

    mTarget = new QLineEdit(this);
    mTarget->setObjectName(QStringLiteral("target"));
    mTarget->setPlaceholderText(tr("1K234, 1.234k or 1234"));
    mTarget->setMinimumWidth(mTarget->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 16);
    mParts = new QComboBox(this);
    mParts->setObjectName(QStringLiteral("parts"));
    for (const ESeries series : kAllESeries) {
        mParts->addItem(SeriesText(series), static_cast<int>(series));
    }
    mParts->addItem(tr("My stock"), kStockChoice);
    mMost = new QSpinBox(this);
    mMost->setObjectName(QStringLiteral("most"));
    mMost->setRange(1, kMaxNetworkParts);
    mMost->setSuffix(tr(" parts"));
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->addRow(Caption(tr("&Target"), mTarget), mTarget);
    form->addRow(Caption(tr("&Parts from"), mParts), mParts);
    form->addRow(Caption(tr("At &most"), mMost), mMost);

    mStockBox = new QWidget(this);
    mStock = new QPlainTextEdit(mStockBox);
    mStock->setObjectName(QStringLiteral("stock"));
    mStock->setPlaceholderText(tr("One value a line: 4K7, 4.7k or 4700 # a comment"));
    // Tab leaves the list instead of typing a tab, so the keyboard can reach the buttons.
    mStock->setTabChangesFocus(true);
    auto* load = new QPushButton(tr("&Load..."), mStockBox);
    load->setObjectName(QStringLiteral("load"));
    auto* save = new QPushButton(tr("Sa&ve..."), mStockBox);
    save->setObjectName(QStringLiteral("save"));
    mStockMessage = new QLabel(mStockBox);
    mStockMessage->setObjectName(QStringLiteral("stockMessage"));
    mStockMessage->setWordWrap(true);
    auto* stockButtons = new QVBoxLayout;
    stockButtons->addWidget(load);
    stockButtons->addWidget(save);
    stockButtons->addStretch();
    auto* stockGrid = new QGridLayout(mStockBox);
    stockGrid->setContentsMargins(0, 0, 0, 0);
    stockGrid->addWidget(Caption(tr("&Stock list"), mStock), 0, 0, 1, 2);
    stockGrid->addWidget(mStock, 1, 0);
    stockGrid->addLayout(stockButtons, 1, 1);
    stockGrid->addWidget(mStockMessage, 2, 0, 1, 2);

    mMessage = new QLabel(this);
    mMessage->setObjectName(QStringLiteral("message"));
    mMessage->setWordWrap(true);
    mResultsFor = new QLabel(this);
    mResultsFor->setObjectName(QStringLiteral("resultsFor"));
    mBusy = new QProgressBar(this);
    mBusy->setObjectName(QStringLiteral("busy"));
    mBusy->setAccessibleName(tr("Searching"));
    // No range: the bar shows that a search runs, not how far it is.
    mBusy->setRange(0, 0);
    mBusy->setMaximumWidth(120);
    mBusy->setVisible(false);
    auto* heading = new QHBoxLayout;
    heading->addWidget(mResultsFor);
    heading->addWidget(mBusy);
    heading->addStretch();

    auto* grid = new QGridLayout;
    for (std::size_t at = 0; at < mRows.size(); ++at) {
        const int line = static_cast<int>(at);
        const QString number = QString::number(at + 1);
        Row& row = mRows[at];
        row.count = new QLabel(this);
        row.count->setObjectName(QStringLiteral("count") + number);
        row.network = new QLabel(this);
        row.network->setObjectName(QStringLiteral("network") + number);
        row.count->setBuddy(row.network);
        row.value = new QLabel(this);
        row.value->setObjectName(QStringLiteral("value") + number);
        row.error = new QLabel(this);
        row.error->setObjectName(QStringLiteral("error") + number);
        row.error->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row.exact = new QLabel(this);
        row.exact->setObjectName(tr("exact") + number);
        row.parts = new NetworkPartsView(this);
        row.parts->setObjectName(QStringLiteral("parts") + number);
        for (QLabel* label : {row.network, row.value, row.error, row.exact}) {
            label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        }
        // A long network breaks at its blanks; the parts go on a line of their own below it
        // and wrap there, so no row is wider than the page.
        row.network->setWordWrap(true);
        grid->addWidget(row.count, 2 * line, 0, Qt::AlignTop);
        grid->addWidget(row.network, 2 * line, 1, Qt::AlignTop);
        grid->addWidget(row.value, 2 * line, 2, Qt::AlignTop);
        grid->addWidget(row.error, 2 * line, 3, Qt::AlignTop);
        grid->addWidget(row.exact, 2 * line, 4, Qt::AlignTop);
        grid->addWidget(row.parts, 2 * line + 1, 1, 1, 4);
    }
    grid->setColumnStretch(1, 1);

    mCopy = new QPushButton(tr("&Copy"), this);
    mCopy->setObjectName(QStringLiteral("copy"));
    mCopy->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(mCopy);
    buttons->addStretch();
    auto* copy = new QAction(this);
    copy->setShortcut(QKeySequence::Copy);
    // The key works only while the focus is on the page or in a child of it, so that other pages
    // of the window can have a copy key of their own.
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(copy);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(mStockBox);
    layout->addWidget(mMessage);
    layout->addLayout(heading);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->addStretch();

    // Restoring comes before the connections below. InputsChanged stores all four inputs at once,
    // so a signal from the first restored field would overwrite the three not yet read.
    mTarget->setText(Stored(kTargetKey, QStringLiteral("1K234")).toString());
    const QString parts = Stored(kPartsKey, QStringLiteral("E24")).toString();
    // The stock entry is found by its data because its text is translated, and a series by its
    // text. A name that matches nothing gives -1, which max turns into the first series.
    mParts->setCurrentIndex(
        std::max(0, parts == kMyStock ? mParts->findData(kStockChoice) : mParts->findText(parts)));
    mMost->setValue(Stored(kMostKey, kDefaultMost).toInt());
    mStock->setPlainText(Stored(kStockKey, QString()).toString());

    connect(mSearch, &LatestSearch::busyChanged, mBusy, &QWidget::setVisible);
    connect(mTarget, &QLineEdit::textChanged, this, &CombinationsPage::InputsChanged);
    connect(mParts, &QComboBox::currentIndexChanged, this, &CombinationsPage::InputsChanged);
    connect(mMost, &QSpinBox::valueChanged, this, &CombinationsPage::InputsChanged);
    connect(mStock, &QPlainTextEdit::textChanged, this, &CombinationsPage::InputsChanged);
    connect(load, &QPushButton::clicked, this, &CombinationsPage::LoadStock);
    connect(save, &QPushButton::clicked, this, &CombinationsPage::SaveStock);
    connect(mCopy, &QPushButton::clicked, this, &CombinationsPage::CopyRows);
    connect(copy, &QAction::triggered, this, &CombinationsPage::CopyRows);
    // None of the signals was connected while restoring, so the first search has to be started
    // here.
    InputsChanged();
}

// Empty means the stock list, not a missing choice. InputsChanged uses it both to pick the stock
// and to decide whether the stock box shows.
std::optional<ESeries> CombinationsPage::ChosenSeries() const {
    const int choice = mParts->currentData().toInt();
    if (choice == kStockChoice) {
        return std::nullopt;
    }
    return static_cast<ESeries>(choice);
}

// Runs on every change, from each key typed to a loaded stock list. Each refusal below returns
// with the rows already empty, so old results do not stand beside a new input.
void CombinationsPage::InputsChanged() {
    const std::optional<ESeries> series = ChosenSeries();
    // Stored before anything is checked, so half-typed or refused text also comes back at the next
    // start.
    Store(kTargetKey, mTarget->text());
    Store(kPartsKey, series ? mParts->currentText() : kMyStock);
    Store(kMostKey, mMost->value());
    Store(kStockKey, mStock->toPlainText());
    mStockBox->setVisible(!series);
    // Stopped ahead of the early returns: a search for the previous inputs is of no use once the
    // new ones are refused.
    mSearch->Stop();
    ClearRows();
    mMessage->clear();
    mStockMessage->clear();
    MarkLine(mStock, 0);
    if (mTarget->text().trimmed().isEmpty()) {
        return;
    }
    Milliohms target = 0;
    try {
        // Reading throws for text that is no resistance, and the exception's own words become the
        // message. 1K234 gives 1234 ohm, held as 1,234,000 milliohms.
        target = ResistanceFromText(mTarget->text().toStdString());
    } catch (const CodeRefused& refused) {
        mMessage->setText(Text(refused.what()));
        return;
    }
    if (target <= 0) {
        mMessage->setText(Text(TargetNotAboveZeroText()));
        return;
    }
    std::optional<Stock> stock;
    if (series) {
        stock = Stock::OfSeries(*series);
    } else {
        try {
            stock = ReadStockList(mStock->toPlainText().toStdString());
        } catch (const StockTextError& error) {
            // Stock errors go beside the list, with the line at fault marked, and not into the
            // message that speaks of the target.
            mStockMessage->setText(Text(error.what()));
            MarkLine(mStock, error.Line());
            return;
        }
    }
    const int most = mMost->value();
    // The search owns the stock by move and takes the rest by copy, so it reads no widget while it
    // works on its thread. It uses the page only inside the closure it returns.
    mSearch->Start([this, stock = std::move(*stock), target, most,
                    series](const std::stop_token& stop) -> std::optional<LatestSearch::Showing> {
        auto outcome = BestCombinations(stock, target, most, stop);
        if (outcome.WasStopped()) {
            return std::nullopt;
        }
        // Widgets may be touched only on the GUI thread, so the search returns the filling of the
        // rows as a closure rather than doing it itself.
        return [this, target, series, found = std::move(outcome).Value()] {
            ShowRows(target, found, series);
        };
    });
}

void CombinationsPage::ShowRows(Milliohms target, const std::vector<Combination>& found,
                                std::optional<ESeries> series) {
    ClearRows();
    mResultsFor->setText(tr("Nearest networks for ") + Text(LetterNotation(target)));
    // Bounded by both sizes: two networks found fill two rows, and ClearRows has left the others
    // blank.
    for (std::size_t at = 0; at < found.size() && at < mRows.size(); ++at) {
        const Combination& combination = found[at];
        Row& row = mRows[at];
        row.count->setText(Text(PartCountText(combination)));
        row.network->setText(Text(NetworkText(combination.network)));
        row.value->setText(QStringLiteral("= ") + Text(ResistanceText(combination.resistance)));
        row.error->setText(Text(SignedPercentText(combination.relativeError)));
        row.exact->setText(combination.exact ? tr("exact") : QString());
        row.parts->Show(combination.network, series);
        // Built from the same combination as the row, so CopyRows need not read the labels back.
        mLines << PlainText(CombinationLine(combination, series));
    }
    mCopy->setEnabled(!mLines.isEmpty());
    emit rowsShown();
}

// Rows, heading, clipboard lines and the copy button go together: a button left enabled with no
// lines would do nothing.
void CombinationsPage::ClearRows() {
    mResultsFor->clear();
    for (Row& row : mRows) {
        for (QLabel* label : {row.count, row.network, row.value, row.error, row.exact}) {
            label->clear();
        }
        row.parts->Clear();
    }
    mLines.clear();
    mCopy->setEnabled(false);
}

void CombinationsPage::LoadStock() {
    const ListFileResult loaded =
        LoadListFile(this, Settings(), Key(QStringLiteral("stockFolder")), tr("Load Stock List"));
    // Setting the text emits textChanged, which stores the new list and starts a search through
    // InputsChanged. Without done the list stays as it was.
    if (loaded.done) {
        mStock->setPlainText(loaded.text);
    }
    mStockMessage->setText(loaded.error);
}

void CombinationsPage::SaveStock() {
    const ListFileResult saved =
        SaveListFile(this, Settings(), Key(QStringLiteral("stockFolder")), tr("Save Stock List"),
                     QStringLiteral("stock.txt"), mStock->toPlainText());
    mStockMessage->setText(saved.error);
}

void CombinationsPage::CopyRows() {
    if (!mLines.isEmpty()) {
        QApplication::clipboard()->setText(mLines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    }
}

QIcon CombinationsPage::Icon() {
    return PaintedIcon([](QPainter& painter, const QRectF& square) {
        // A sixteenth of the square, so the drawing scales: at 32 pixels the unit is 2, and the
        // first body spans 8 to 14 across and 6 to 10 down.
        const double unit = square.width() / 16.0;
        const double left = square.left();
        const double top = square.top();
        painter.setPen(QPen(QColor(40, 40, 48), unit));
        // Two parts side by side, in series with a third.
        painter.drawLine(QPointF(left + unit, top + 8 * unit),
                         QPointF(left + 3 * unit, top + 8 * unit));
        painter.drawLine(QPointF(left + 3 * unit, top + 4 * unit),
                         QPointF(left + 3 * unit, top + 12 * unit));
        painter.drawLine(QPointF(left + 8 * unit, top + 4 * unit),
                         QPointF(left + 8 * unit, top + 12 * unit));
        painter.drawLine(QPointF(left + 8 * unit, top + 8 * unit),
                         QPointF(left + 15 * unit, top + 8 * unit));
        painter.drawLine(QPointF(left + 3 * unit, top + 4 * unit),
                         QPointF(left + 8 * unit, top + 4 * unit));
        painter.drawLine(QPointF(left + 3 * unit, top + 12 * unit),
                         QPointF(left + 8 * unit, top + 12 * unit));
        painter.setBrush(QColor(214, 190, 150));
        // Drawn after the wires, so each filled body hides the wire running through it.
        for (const QRectF& body : {QRectF(left + 4 * unit, top + 3 * unit, 3 * unit, 2 * unit),
                                   QRectF(left + 4 * unit, top + 11 * unit, 3 * unit, 2 * unit),
                                   QRectF(left + 10 * unit, top + 7 * unit, 3 * unit, 2 * unit)}) {
            painter.drawRect(body);
        }
    });
}

}  // namespace zorvane::workbench
