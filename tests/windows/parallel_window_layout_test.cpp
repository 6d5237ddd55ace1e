// The parallel window's formulas, box labels, boxes and wiring lines at their places.

#include <QFrame>
#include <QLabel>
#include <QTest>

#include "parallel_window.h"

using zorvane::ParallelWindow;

// Compares the window's children, found by object name, with tables of expected places. The tables
// are fixed pixel values, so moving a control in the window means changing its row here too.
class ParallelWindowLayoutTest : public QObject {
    Q_OBJECT

  private slots:
    void labelsAndPanels_data();
    void labelsAndPanels();
    void wiringLines_data();
    void wiringLines();

  private:
    // One window serves all the rows. That works because the tests only read from it and never
    // show it, so no row depends on an earlier one.
    ParallelWindow mWindow;
};

void ParallelWindowLayoutTest::labelsAndPanels_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("pixelSize");  // 0: the window's regular font
    QTest::newRow("Label1") << "Label1" << QRect(288, 91, 323, 24)
                            << "RX = 1 / (1/R1 + 1/R2 + 1/R3 etc.)" << 21;
    QTest::newRow("Label2") << "Label2" << QRect(357, 67, 175, 16) << "FOR MULTIPLE RESISTORS"
                            << 13;
    QTest::newRow("Label3") << "Label3" << QRect(317, 32, 255, 24) << "RX = (R1 x R2) / (R1 + R2)"
                            << 21;
    QTest::newRow("Label4") << "Label4" << QRect(354, 8, 180, 16) << "FOR TWO RESISTORS ONLY" << 13;
    QTest::newRow("Label5") << "Label5" << QRect(13, 72, 27, 24) << "R1" << 21;
    QTest::newRow("Label6") << "Label6" << QRect(13, 144, 27, 24) << "R2" << 21;
    QTest::newRow("Label7") << "Label7" << QRect(13, 216, 27, 24) << "R3" << 21;
    QTest::newRow("Label8") << "Label8" << QRect(541, 144, 29, 24) << "RX" << 21;
    QTest::newRow("Panel1") << "Panel1" << QRect(48, 56, 169, 57) << "" << 0;
    QTest::newRow("Panel2") << "Panel2" << QRect(48, 128, 169, 57) << "" << 0;
    QTest::newRow("Panel3") << "Panel3" << QRect(48, 200, 169, 57) << "" << 0;
    // This panel's expected text is Panel1 although its object name is Panel4; the lookup goes by
    // the name column and not by the caption.
    QTest::newRow("Panel4") << "Panel4" << QRect(356, 132, 177, 49) << "Panel1" << 0;
}

void ParallelWindowLayoutTest::labelsAndPanels() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(int, pixelSize);
    const auto* label = mWindow.findChild<QLabel*>(name);
    QVERIFY(label != nullptr);
    // Geometry is relative to the parent, so the numbers are window coordinates only if the label
    // is a direct child of the window.
    QCOMPARE(label->parentWidget(), &mWindow);
    QCOMPARE(label->geometry(), geometry);
    QCOMPARE(label->text(), caption);
    // Zero is a marker and not a size: these rows expect 11 pixels, not bold, and make no demand
    // on the font family.
    if (pixelSize == 0) {
        QCOMPARE(label->font().pixelSize(), 11);
        QVERIFY(!label->font().bold());
    } else {
        // families() returns the family asked for, not the one the system picked, so this holds on
        // machines without Arial too.
        QCOMPARE(label->font().families().value(0), QStringLiteral("Arial"));
        QCOMPARE(label->font().pixelSize(), pixelSize);
        QVERIFY(label->font().bold());
    }
}

void ParallelWindowLayoutTest::wiringLines_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("Bevel1 R2 to RX") << "Bevel1" << QRect(211, 152, 152, 3);
    QTest::newRow("Bevel2 R1 to bar") << "Bevel2" << QRect(208, 83, 68, 3);
    QTest::newRow("Bevel3 R3 to bar") << "Bevel3" << QRect(208, 227, 68, 3);
    // The bar covers x 272 to 274 and y 83 to 228. The R1 and R3 lines start at x 208 and run to
    // 275, so they cross its full width at its upper and lower ends.
    QTest::newRow("Bevel4 the bar") << "Bevel4" << QRect(272, 83, 3, 146);
}

void ParallelWindowLayoutTest::wiringLines() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    const auto* bevel = mWindow.findChild<QFrame*>(name);
    QVERIFY(bevel != nullptr);
    QCOMPARE(bevel->geometry(), geometry);
    // The longer side decides the expected shape: 152 x 3 must be a horizontal line and 3 x 146 a
    // vertical one.
    QCOMPARE(bevel->frameShape(),
             geometry.width() > geometry.height() ? QFrame::HLine : QFrame::VLine);
}

QTEST_MAIN(ParallelWindowLayoutTest)
#include "parallel_window_layout_test.moc"
