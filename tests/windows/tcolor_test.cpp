/*
 * Checks the conversion of a packed colour number to a QColor, one table row per case. The lowest
 * byte is red, the next green and the third blue, the reverse of the usual RRGGBB order, so
 * swapped channels would show in the rows with unequal bytes.
 */
#include <QTest>

#include "tcolor.h"

using zorvane::TColor;

class TColorTest : public QObject {
    Q_OBJECT

  private slots:
    void convertsToQColor_data();
    void convertsToQColor();
};

void TColorTest::convertsToQColor_data() {
    QTest::addColumn<TColor>("tcolor");
    QTest::addColumn<QColor>("expected");

    QTest::newRow("black") << TColor{0x000000} << QColor(0, 0, 0);
    QTest::newRow("red is the lowest byte") << TColor{0x0000FF} << QColor(255, 0, 0);
    QTest::newRow("green is the middle byte") << TColor{0x00FF00} << QColor(0, 255, 0);
    QTest::newRow("blue is the third byte") << TColor{0xFF0000} << QColor(0, 0, 255);
    QTest::newRow("gradient top") << TColor{0xFFFF80} << QColor(0x80, 0xFF, 0xFF);
    QTest::newRow("gradient bottom") << TColor{0xC08000} << QColor(0x00, 0x80, 0xC0);
    QTest::newRow("table gold") << TColor{0x2E9ABA} << QColor(0xBA, 0x9A, 0x2E);
    // 0x78 is red, 0x56 green and 0x34 blue; 0x12 must not turn up as alpha either.
    QTest::newRow("top byte ignored") << TColor{0x12345678} << QColor(0x78, 0x56, 0x34);
}

void TColorTest::convertsToQColor() {
    QFETCH(TColor, tcolor);
    QFETCH(QColor, expected);

    QCOMPARE(zorvane::ToQColor(tcolor), expected);
}

QTEST_MAIN(TColorTest)
#include "tcolor_test.moc"
