/*
 * Checks the arithmetic that places a window, using plain numbers and no window on the screen.
 * Each _data function fills a table, and Qt Test runs the function of the same name once per row,
 * fetching the columns by name and comparing left and top. The rows pin two rules: a place centred
 * over the main window is held at 0 or above, while one centred on the screen may go negative.
 */
#include <QTest>

#include "placement.h"

using zorvane::FirstPlacement;
using zorvane::ScreenCentredPlacement;
using zorvane::WindowFrame;

class PlacementTest : public QObject {
    Q_OBJECT

  private slots:
    void firstPlacement_data();
    void firstPlacement();
    void screenCentredPlacement_data();
    void screenCentredPlacement();
};

void PlacementTest::firstPlacement_data() {
    QTest::addColumn<int>("mainLeft");
    QTest::addColumn<int>("mainTop");
    QTest::addColumn<int>("mainWidth");
    QTest::addColumn<int>("mainHeight");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("expectedLeft");
    QTest::addColumn<int>("expectedTop");

    // Left is 100 + (800 - 229) / 2 = 100 + 285 = 385 and top is 50 + (600 - 195) / 2 = 50 + 202 =
    // 252; both halves are cut off.
    QTest::newRow("smaller window centred") << 100 << 50 << 800 << 600 << 229 << 195 << 385 << 252;
    QTest::newRow("odd positive difference truncated")
        << 0 << 0 << 464 << 334 << 229 << 195 << 117 << 69;
    // (464 - 623) / 2 is -79.5 and counts as -79, so left is 300 - 79 = 221; rounding down would
    // give 220.
    QTest::newRow("wider window, odd negative difference towards zero")
        << 300 << 200 << 464 << 334 << 623 << 334 << 221 << 200;
    QTest::newRow("decode-mode width") << 300 << 200 << 621 << 334 << 623 << 334 << 299 << 200;
    QTest::newRow("left edge clamped") << 50 << 0 << 464 << 334 << 623 << 334 << 0 << 0;
    QTest::newRow("top edge clamped") << 400 << 10 << 464 << 100 << 229 << 334 << 517 << 0;
    // 79 - 79 lands on 0 by itself, so this is the smallest main left that needs no clamping at
    // this width.
    QTest::newRow("exactly at the edge") << 79 << 0 << 464 << 334 << 623 << 334 << 0 << 0;
    QTest::newRow("main window off screen") << -200 << -100 << 624 << 334 << 229 << 195 << 0 << 0;
}

void PlacementTest::firstPlacement() {
    QFETCH(int, mainLeft);
    QFETCH(int, mainTop);
    QFETCH(int, mainWidth);
    QFETCH(int, mainHeight);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, expectedLeft);
    QFETCH(int, expectedTop);

    const auto place = FirstPlacement({mainLeft, mainTop, mainWidth, mainHeight}, width, height);
    QCOMPARE(place.left, expectedLeft);
    QCOMPARE(place.top, expectedTop);
}

void PlacementTest::screenCentredPlacement_data() {
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<int>("screenHeight");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("expectedLeft");
    QTest::addColumn<int>("expectedTop");

    QTest::newRow("main window on 1024 by 768") << 1024 << 768 << 624 << 334 << 200 << 217;
    QTest::newRow("main window on 800 by 600") << 800 << 600 << 624 << 334 << 88 << 133;
    QTest::newRow("odd differences truncated") << 1023 << 767 << 624 << 334 << 199 << 216;
    QTest::newRow("wide screen") << 1920 << 1080 << 624 << 334 << 648 << 373;
    QTest::newRow("screen narrower than the window, towards zero")
        << 623 << 333 << 624 << 334 << 0 << 0;
    // (600 - 624) / 2 = -12 and (300 - 334) / 2 = -17 are expected as they are, without a clamp.
    QTest::newRow("far smaller screen") << 600 << 300 << 624 << 334 << -12 << -17;
}

void PlacementTest::screenCentredPlacement() {
    QFETCH(int, screenWidth);
    QFETCH(int, screenHeight);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, expectedLeft);
    QFETCH(int, expectedTop);

    const auto place = ScreenCentredPlacement(screenWidth, screenHeight, width, height);
    QCOMPARE(place.left, expectedLeft);
    QCOMPARE(place.top, expectedTop);
}

QTEST_MAIN(PlacementTest)
#include "placement_test.moc"
