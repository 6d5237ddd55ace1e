// The main window's labels with their fonts, and the decode panel's colour buttons with their
// colours and places.

#include <QtTest>

#include "colour_button.h"
#include "open_form.h"

namespace zorvane {

// One window serves both tests and all their rows, which works because the tests only read from
// it. A test that clicked or resized something here would change what later rows see. Qt Test
// pairs a test with the function of the same name ending in _data and runs it once for each row.
class TForm1LayoutTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void labelsStandWithTheirFonts_data();
    void labelsStandWithTheirFonts();
    void colourButtonsStandWithTheirColours_data();
    void colourButtonsStandWithTheirColours();

  private:
    OpenForm mWindow;
};

// Qt Test calls this once before the first test, so the window is already open when the first row
// looks for its label.
void TForm1LayoutTest::initTestCase() {
    mWindow.Open();
}

void TForm1LayoutTest::labelsStandWithTheirFonts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("Label1") << "Label1" << QRect(24, 80, 37, 30) << "Body Colour" << 12;
    QTest::newRow("Label2") << "Label2" << QRect(43, 185, 88, 16) << "Current Value" << 13;
    QTest::newRow("Label3") << "Label3" << QRect(27, 145, 25, 15) << "Blue" << 12;
    QTest::newRow("Label4") << "Label4" << QRect(27, 121, 41, 15) << "Neutral" << 12;
}

void TForm1LayoutTest::labelsStandWithTheirFonts() {
    // QFETCH finds a column by its name and type, so both must match the addColumn call in the
    // _data function.
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    const auto* label = mWindow.form->findChild<QLabel*>(name);
    QVERIFY(label != nullptr);
    QCOMPARE(label->geometry(), geometry);
    QCOMPARE(label->text(), text);
    // value(0) gives an empty string when the font names no family, so the comparison fails
    // cleanly instead of reading past the list.
    QCOMPARE(label->font().families().value(0), QStringLiteral("Arial"));
    // pixelSize() is -1 for a font sized in points, so this also requires that the size was set in
    // pixels.
    QCOMPARE(label->font().pixelSize(), pixelSize);
    QVERIFY(label->font().bold());
    QVERIFY(!label->font().italic());
}

// Colours are written blue, green, red from the high byte down: orange 0x0080FF is red 0xFF, green
// 0x80 and blue 0. Rows go down the left column (x 15) and then the right (x 88), which is why B10
// comes before B5.
void TForm1LayoutTest::colourButtonsStandWithTheirColours_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("tag");
    QTest::addColumn<uint>("colour");
    QTest::addColumn<QPoint>("place");
    QTest::newRow("B0 black") << "B0" << 0 << 0x000000u << QPoint(15, 21);
    QTest::newRow("B1 brown") << "B1" << 1 << 0x404080u << QPoint(15, 49);
    QTest::newRow("B2 red") << "B2" << 2 << 0x0000FFu << QPoint(15, 77);
    QTest::newRow("B3 orange") << "B3" << 3 << 0x0080FFu << QPoint(15, 106);
    QTest::newRow("B4 yellow") << "B4" << 4 << 0x00FFFFu << QPoint(15, 134);
    QTest::newRow("B10 silver") << "B10" << 10 << 0xC0C0C0u << QPoint(15, 163);
    QTest::newRow("B5 green") << "B5" << 5 << 0x008000u << QPoint(88, 21);
    QTest::newRow("B6 blue") << "B6" << 6 << 0xFF0000u << QPoint(88, 49);
    QTest::newRow("B7 violet") << "B7" << 7 << 0xFF0080u << QPoint(88, 77);
    QTest::newRow("B8 grey") << "B8" << 8 << 0x6F6F6Fu << QPoint(88, 106);
    QTest::newRow("B9 white") << "B9" << 9 << 0xFFFFFFu << QPoint(88, 134);
    QTest::newRow("B11 gold") << "B11" << 11 << 0x3BCFFFu << QPoint(88, 163);
}

void TForm1LayoutTest::colourButtonsStandWithTheirColours() {
    QFETCH(QString, name);
    QFETCH(int, tag);
    QFETCH(uint, colour);
    QFETCH(QPoint, place);
    const auto* button = mWindow.form->findChild<ColourButton*>(name);
    QVERIFY(button != nullptr);
    // The size is the same for all the buttons, so the table holds only the top left corner.
    QCOMPARE(button->geometry(), QRect(place, QSize(23, 23)));
    QCOMPARE(button->Tag(), tag);
    QCOMPARE(button->Color(), TColor{colour});
}

}  // namespace zorvane

QTEST_MAIN(zorvane::TForm1LayoutTest)
#include "tform1_layout_test.moc"
