#include <QTest>

#include "placement.h"

using zorvane::FirstPlacement;
using zorvane::WindowFrame;

class PlacementTest : public QObject {
    Q_OBJECT

  private slots:
    void firstPlacement_data();
    void firstPlacement();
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

    QTest::newRow("smaller window centred") << 100 << 50 << 800 << 600 << 229 << 195 << 385 << 252;
    QTest::newRow("odd positive difference truncated")
        << 0 << 0 << 464 << 334 << 229 << 195 << 117 << 69;
    QTest::newRow("wider window, odd negative difference towards zero")
        << 300 << 200 << 464 << 334 << 623 << 334 << 221 << 200;
    QTest::newRow("decode-mode width") << 300 << 200 << 621 << 334 << 623 << 334 << 299 << 200;
    QTest::newRow("left edge clamped") << 50 << 0 << 464 << 334 << 623 << 334 << 0 << 0;
    QTest::newRow("top edge clamped") << 400 << 10 << 464 << 100 << 229 << 334 << 517 << 0;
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

QTEST_MAIN(PlacementTest)
#include "placement_test.moc"
