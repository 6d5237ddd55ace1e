/*
 * Checks the colour table window against fixed expectations: title, size, close button, header
 * cells, colour rows and the memo's text. Each test function builds its own table on the stack, so
 * edits made in one test cannot reach another. Functions ending in _data supply rows that Qt Test
 * feeds to the function of the same name, which reads them back with QFETCH. Cell backgrounds are
 * read from a grabbed image, because a colour that is set on a widget is not proof that it gets
 * painted.
 */
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

#include "colour_table_window.h"

using zorvane::ColourTableWindow;

class ColourTableWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void window();
    // Qt Test pairs header_data with header by name, so renaming one without the other leaves
    // header without its rows.
    void header_data();
    void header();
    void colourRows_data();
    void colourRows();
    void memoHoldsNineteenLines();
    void memoEditsLastBetweenOpenings();
};

void ColourTableWindowTest::window() {
    ColourTableWindow table;
    QCOMPARE(table.windowTitle(), QStringLiteral("EN 60062:2005 Colour Table"));
    QCOMPARE(table.size(), QSize(615, 307));
    QVERIFY(!table.isVisible());

    // Children are looked up by object name, so a name changed in the window makes findChild
    // return null here.
    auto* close = table.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    QVERIFY(close != nullptr);
    QCOMPARE(close->text(), QStringLiteral("&Close"));
    QCOMPARE(close->geometry(), QRect(92, 256, 81, 41));
    QVERIFY(!close->icon().isNull());
}

void ColourTableWindowTest::header_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("left");

    QTest::newRow("colour") << 0 << "Colour" << 271;
    QTest::newRow("digits") << 1 << "Sig. Digits" << 351;
    QTest::newRow("multiplier") << 2 << "Multiplier" << 431;
    QTest::newRow("tolerance") << 3 << "Tolerance" << 511;
}

void ColourTableWindowTest::header() {
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(int, left);

    ColourTableWindow table;
    const QLabel* cell = table.Cell(0, column);
    QCOMPARE(cell->text(), text);
    // The header row ends at 15 + 33 = 48, which is where colourRows expects row 1 to start.
    QCOMPARE(cell->geometry(), QRect(left, 15, 80, 33));
    QVERIFY(cell->alignment().testFlags(Qt::AlignCenter));
    QCOMPARE(cell->font().pixelSize(), 13);
    QVERIFY(cell->font().bold());
    QVERIFY(cell->font().italic());
    // Header cells show the window's own colour.
    const QImage image = table.grab(cell->geometry()).toImage();
    QCOMPARE(image.pixelColor(3, 3), table.palette().color(QPalette::Window));
}

void ColourTableWindowTest::colourRows_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("whiteText");

    // The name is both the row's tag in the test log and the expected text of column 0, so
    // renaming a row also changes what the test demands.
    const auto add = [](const char* name, int row, QColor background, const char* digit,
                        const char* multiplier, const char* tolerance, bool whiteText) {
        QTest::newRow(name) << row
                            << QStringList{QString::fromLatin1(name), QString::fromLatin1(digit),
                                           QString::fromLatin1(multiplier),
                                           QString::fromLatin1(tolerance)}
                            << background << whiteText;
    };
    // White text is expected on Black and Blue; the other rows keep the regular text colour.
    add("Black", 1, QColor(0x00, 0x00, 0x00), "0", "x10^0", "-", true);
    add("Brown", 2, QColor(0x80, 0x40, 0x00), "1", "x10^1", "1%", false);
    add("Red", 3, QColor(0xFF, 0x00, 0x00), "2", "x10^2", "2%", false);
    add("Orange", 4, QColor(0xFF, 0x80, 0x40), "3", "x10^3", "-", false);
    add("Yellow", 5, QColor(0xFF, 0xFF, 0x00), "4", "x10^4", "-", false);
    add("Green", 6, QColor(0x00, 0x80, 0x00), "5", "x10^5", "0.5%", false);
    add("Blue", 7, QColor(0x00, 0x00, 0xFF), "6", "x10^6", "0.25%", true);
    add("Violet", 8, QColor(0x80, 0x00, 0xFF), "7", "x10^7", "0.1%", false);
    add("Gray", 9, QColor(0x80, 0x80, 0x80), "8", "x10^8", "0.05%", false);
    add("White", 10, QColor(0xFF, 0xFF, 0xFF), "9", "x10^9", "-", false);
    add("Gold", 11, QColor(0xBA, 0x9A, 0x2E), "-", "x10^-1", "5%", false);
    add("Silver", 12, QColor(0xC0, 0xC0, 0xC0), "-", "x10^-2", "10%", false);
}

void ColourTableWindowTest::colourRows() {
    QFETCH(int, row);
    QFETCH(QStringList, texts);
    QFETCH(QColor, background);
    QFETCH(bool, whiteText);

    ColourTableWindow table;
    // Taken from the application's palette instead of a fixed black, so the expectation follows
    // the style the test runs under.
    const QColor textColour =
        whiteText ? QColor(Qt::white) : QApplication::palette().color(QPalette::WindowText);
    // Rows are 19 high below the header: row 1 starts at 48 and row 12 at 48 + 11 * 19 = 257.
    const int top = 48 + (row - 1) * 19;
    const std::array<int, 4> lefts = {271, 351, 431, 511};
    for (int column = 0; column < 4; ++column) {
        const QLabel* cell = table.Cell(row, column);
        QCOMPARE(cell->text(), texts.at(column));
        QCOMPARE(cell->geometry(), QRect(lefts.at(static_cast<std::size_t>(column)), top, 80, 19));
        QVERIFY(cell->alignment().testFlags(Qt::AlignCenter));
        QCOMPARE(cell->font().pixelSize(), 13);
        QVERIFY(cell->font().bold());
        QVERIFY(!cell->font().italic());
        QCOMPARE(cell->palette().color(QPalette::WindowText), textColour);
        // What is painted, not only what is set: the cell's inside has the row's colour.
        const QImage image = table.grab(cell->geometry()).toImage();
        QCOMPARE(image.pixelColor(3, 3), background);
        // The cell is 80 x 19, so (76, 15) is 3 pixels in from the bottom right corner (79, 18),
        // just as (3, 3) is from the top left. Both points keep clear of the centred text.
        QCOMPARE(image.pixelColor(76, 15), background);
    }
}

void ColourTableWindowTest::memoHoldsNineteenLines() {
    // The blanks at the ends of some lines and the three empty lines at the end belong to the
    // expected text, so an editor must not trim them.
    const QStringList expected = {
        "",
        "The 4 Band resistor colour code ",
        "consists of 4 bands. Bands 1-2 are the",
        "significant digits.  Band 3 is the ",
        "Multiplier.  Band 4 is the tolerance.",
        "The 4 band code caters for resistors",
        "between the values of 0.1 ohms",
        "to 99 Mohms.",
        "",
        "The 5 Band resistor colour code ",
        "consists of 5 bands. Bands 1-3 are the",
        "significant digits.  Band 4 is the ",
        "Multiplier.  Band 5 is the tolerance.",
        "The 5 band code caters for resistors",
        "between the values of 1 ohm",
        "to 999000 Mohms.",
        "",
        "",
        "",
    };

    ColourTableWindow table;
    auto* memo = table.findChild<QTextEdit*>(QStringLiteral("Memo1"));
    QVERIFY(memo != nullptr);
    QCOMPARE(memo->document()->blockCount(), 19);
    // toPlainText puts a newline between blocks and none at a wrapped line, and split keeps empty
    // parts, so 19 blocks give 19 entries however the text wraps.
    QCOMPARE(memo->toPlainText().split(QLatin1Char('\n')), expected);
    QCOMPARE(memo->geometry(), QRect(0, 16, 265, 233));
    QVERIFY(!memo->isReadOnly());
    QCOMPARE(memo->lineWrapMode(), QTextEdit::WidgetWidth);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(memo->font().pixelSize(), 11);
    // The mask drops the vertical flags, so the comparison looks at the horizontal alignment
    // alone.
    QCOMPARE(memo->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask,
             Qt::AlignHCenter);
}

// The memo's first line is empty, so a note typed at the start fills it and the old second line
// still follows after the newline.
void ColourTableWindowTest::memoEditsLastBetweenOpenings() {
    ColourTableWindow table;
    auto* memo = table.findChild<QTextEdit*>(QStringLiteral("Memo1"));
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    memo->moveCursor(QTextCursor::Start);
    QTest::keyClicks(memo, QStringLiteral("My note"));
    const QString edited = memo->toPlainText();
    QVERIFY(edited.startsWith(QStringLiteral("My note\nThe 4 Band")));

    // Closing hides the window but leaves the object alive, so memo stays valid and the second
    // show reuses the same text.
    table.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
    QVERIFY(!table.isVisible());
    table.show();

    QCOMPARE(memo->toPlainText(), edited);
}

QTEST_MAIN(ColourTableWindowTest)
#include "colour_table_window_test.moc"
