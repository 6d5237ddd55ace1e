/*
 * Lays out a fixed grid of label cells, one header row and twelve colour rows, to the right of an
 * editable text box and a Close button. The constructor makes the Close button, then the grid,
 * then the text box. BuildTable takes names, digits, multipliers and cell colours from the
 * constant table here, but asks StandardTolerance for the tolerance, and keeps every cell in
 * mCells for Cell() to return. Geometry is in fixed pixels with no layout, so a changed size or
 * position has to be matched by hand in its neighbours.
 */
#include "colour_table_window.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>
#include <string_view>

#include "colour_tables.h"
#include "tcolor.h"
#include "window_fonts.h"

namespace zorvane {

namespace {

// One colour row of the grid. The views must cover whole string literals, because BuildTable
// passes name.data() to tr(), which reads up to the terminating zero.
struct ColourRow {
    std::string_view name;
    // The low byte is red and the high one blue: the Red row holds 0x0000FF, and Brown, 0x004080,
    // is red 0x80, green 0x40, blue 0. ToQColor turns it into Qt's order.
    TColor background;
    std::string_view digit;
    std::string_view multiplier;
    int colourIndex;  // where the tolerance comes from, shared with the decoder
    bool whiteText;
};

// The cell colours are this table's own; several differ from the band painting colours.
constexpr std::array<ColourRow, 12> kColourRows = {{
    {QT_TRANSLATE_NOOP("zorvane::ColourTableWindow", "Black"), 0x000000, "0", "x10^0", 0, true},
    {QT_TRANSLATE_NOOP("zorvane::ColourTableWindow", "Brown"), 0x004080, "1", "x10^1", 1, false},
    {QT_TRANSLATE_NOOP("zorvane::ColourTableWindow", "Red"), 0x0000FF, "2", "x10^2", 2, false},
    {QT_TRANSLATE_NOOP("zorvane::ColourTableWindow", "Orange"), 0x4080FF, "3", "x10^3", 3, false},
    {QT_TRANSLATE_NOOP("zorvane::ColourTableWindow", "Yellow"), 0x00FFFF, "4", "x10^4", 4, false},
    {QT_TRANSLATE_NOOP("zorvane::ColourTableWindow", "Green"), 0x008000, "5", "x10^5", 5, false},
    {QT_TRANSLATE_NOOP("zorvane::ColourTableWindow", "Blue"), 0xFF0000, "6", "x10^6", 6, true},
    {QT_TRANSLATE_NOOP("zorvane::ColourTableWindow", "Violet"), 0xFF0080, "7", "x10^7", 7, false},
    {QT_TRANSLATE_NOOP("zorvane::ColourTableWindow", "Gray"), 0x808080, "8", "x10^8", 8, false},
    {QT_TRANSLATE_NOOP("zorvane::ColourTableWindow", "White"), 0xFFFFFF, "9", "x10^9", 9, false},
    {QT_TRANSLATE_NOOP("zorvane::ColourTableWindow", "Gold"), 0x2E9ABA, "-", "x10^-1", kGold,
     false},
    {QT_TRANSLATE_NOOP("zorvane::ColourTableWindow", "Silver"), 0xC0C0C0, "-", "x10^-2", kSilver,
     false},
}};

// QT_TRANSLATE_NOOP only marks the texts for extraction; the lookup happens in BuildTable through
// tr(), whose context must be the class named here.
constexpr std::array<std::string_view, ColourTableWindow::kColumnCount> kHeaders = {
    QT_TRANSLATE_NOOP("zorvane::ColourTableWindow", "Colour"),
    QT_TRANSLATE_NOOP("zorvane::ColourTableWindow", "Sig. Digits"),
    QT_TRANSLATE_NOOP("zorvane::ColourTableWindow", "Multiplier"),
    QT_TRANSLATE_NOOP("zorvane::ColourTableWindow", "Tolerance")};

// The columns touch: each starts kCellWidth after the one before, 271 + 80 = 351 and so on. A new
// cell width needs new left edges too.
constexpr std::array<int, ColourTableWindow::kColumnCount> kColumnLeft = {271, 351, 431, 511};
constexpr int kCellWidth = 80;
constexpr int kHeaderTop = 15;
constexpr int kHeaderHeight = 33;
constexpr int kRowHeight = 19;

// Blanks inside the lines, the trailing ones too, are part of the text.
constexpr const char* kMemoText = QT_TRANSLATE_NOOP("zorvane::ColourTableWindow",
                                                    "\n"
                                                    "The 4 Band resistor colour code \n"
                                                    "consists of 4 bands. Bands 1-2 are the\n"
                                                    "significant digits.  Band 3 is the \n"
                                                    "Multiplier.  Band 4 is the tolerance.\n"
                                                    "The 4 band code caters for resistors\n"
                                                    "between the values of 0.1 ohms\n"
                                                    "to 99 Mohms.\n"
                                                    "\n"
                                                    "The 5 Band resistor colour code \n"
                                                    "consists of 5 bands. Bands 1-3 are the\n"
                                                    "significant digits.  Band 4 is the \n"
                                                    "Multiplier.  Band 5 is the tolerance.\n"
                                                    "The 5 band code caters for resistors\n"
                                                    "between the values of 1 ohm\n"
                                                    "to 999000 Mohms.\n"
                                                    "\n"
                                                    "\n");

// Passes the length along, so the view needs no terminating zero.
QString ToQString(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The parent owns the cell and deletes it; mCells holds plain pointers to it.
QLabel* MakeCell(QWidget* parent, const QString& text, const QRect& geometry) {
    auto* cell = new QLabel(text, parent);
    cell->setGeometry(geometry);
    cell->setAlignment(Qt::AlignCenter);
    cell->setFrameStyle(QFrame::Panel | QFrame::Raised);
    cell->setLineWidth(1);
    return cell;
}

}  // namespace

ColourTableWindow::ColourTableWindow(QWidget* mainWindow) : SideWindow(mainWindow) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("EN 60062:2005 Colour Table"));
    setFont(SansSerifFont(11));
    SetOuterSize(623, 334);

    // Made first so that it comes first in the tab order and takes the focus at the first opening.
    QPushButton* close = AddCloseButton({92, 256, 81, 41}, SansSerifFont(13, FontStyle::Bold));
    BuildTable();
    // BuildMemo runs here, as the argument, so the text box is created after the cells and follows
    // the Close button in the tab order.
    setTabOrder(close, BuildMemo());
}

QLabel* ColourTableWindow::Cell(int row, int column) const {
    // A row or column out of range throws std::out_of_range; a negative one becomes a huge
    // std::size_t and throws as well.
    return mCells.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
}

void ColourTableWindow::BuildTable() {
    const QFont headerFont = ArialFont(13, FontStyle::BoldItalic);
    for (std::size_t column = 0; column < kColumnCount; ++column) {
        // data() is enough for tr() because each header view spans a whole literal.
        QLabel* cell = MakeCell(this, tr(kHeaders[column].data()),
                                {kColumnLeft[column], kHeaderTop, kCellWidth, kHeaderHeight});
        cell->setFont(headerFont);
        mCells[0][column] = cell;
    }

    const QFont rowFont = ArialFont(13, FontStyle::Bold);
    for (std::size_t index = 0; index < kColourRows.size(); ++index) {
        const ColourRow& row = kColourRows[index];
        const std::array<QString, kColumnCount> texts = {
            tr(row.name.data()), ToQString(row.digit), ToQString(row.multiplier),
            ToQString(StandardTolerance(row.colourIndex).value_or("-"))};
        // Rows are stacked without gaps below the header: Black (index 0) starts at 15 + 33 = 48,
        // Silver (index 11) at 48 + 11 * 19 = 257.
        const int top = kHeaderTop + kHeaderHeight + static_cast<int>(index) * kRowHeight;
        for (std::size_t column = 0; column < kColumnCount; ++column) {
            QLabel* cell =
                MakeCell(this, texts[column], {kColumnLeft[column], top, kCellWidth, kRowHeight});
            cell->setFont(rowFont);
            // A label doesn't paint its background by itself; without this the Window colour set
            // below would not show.
            cell->setAutoFillBackground(true);
            QPalette palette = cell->palette();
            // The palette is a copy, so it has an effect only once setPalette hands it back.
            palette.setColor(QPalette::Window, ToQColor(row.background));
            if (row.whiteText) {
                palette.setColor(QPalette::WindowText, Qt::white);
            }
            cell->setPalette(palette);
            // Row 0 is the header, so colour n goes to row n + 1. Twelve colours fill rows 1 to
            // 12, the last that kRowCount allows; another colour needs a larger kRowCount.
            mCells[index + 1][column] = cell;
        }
    }
}

QTextEdit* ColourTableWindow::BuildMemo() {
    auto* memo = new QTextEdit(this);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setGeometry(0, 16, 265, 233);
    memo->setFont(ArialFont(11));
    // Text pasted by the user arrives plain, without foreign fonts or colours.
    memo->setAcceptRichText(false);
    memo->setLineWrapMode(QTextEdit::WidgetWidth);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QTextOption option = memo->document()->defaultTextOption();
    // Centring is set as the document's default, so paragraphs the user adds are centred like the
    // supplied ones.
    option.setAlignment(Qt::AlignHCenter);
    memo->document()->setDefaultTextOption(option);
    memo->setPlainText(tr(kMemoText));
    return memo;
}

}  // namespace zorvane
