/*
 * Checks the gradient widget by grabbing it into an image and by comparing its geometry with its
 * parent's. Without a layout the widget is expected to fill the parent and follow its resizes;
 * inside a layout, the layout's rectangle must win.
 */
#include <QImage>
#include <QTest>
#include <QVBoxLayout>

#include "gradient_widget.h"

using zorvane::GradientWidget;

namespace {

// Compares each channel on its own and ignores alpha, leaving room for rounding in the painted
// gradient.
bool Near(QColor actual, QColor expected, int tolerance) {
    return qAbs(actual.red() - expected.red()) <= tolerance &&
           qAbs(actual.green() - expected.green()) <= tolerance &&
           qAbs(actual.blue() - expected.blue()) <= tolerance;
}

}  // namespace

class GradientWidgetTest : public QObject {
    Q_OBJECT

  private slots:
    void runsFromTopColourToBottomColour_data();
    void runsFromTopColourToBottomColour();
    void followsItsParentsSize();
    void leavesSizingToALayout();
};

// Two heights show that the gradient stretches with the widget instead of running over a fixed
// distance.
void GradientWidgetTest::runsFromTopColourToBottomColour_data() {
    QTest::addColumn<int>("height");
    QTest::newRow("parallel window") << 307;
    QTest::newRow("tall") << 900;
}

void GradientWidgetTest::runsFromTopColourToBottomColour() {
    QFETCH(int, height);
    QWidget parent;
    parent.resize(200, height);
    // Nothing sets a size on the gradient, so the image height checked below also shows that it
    // took the parent's.
    auto* gradient = new GradientWidget(&parent);

    const QImage image = gradient->grab().toImage();
    QCOMPARE(image.height(), height);
    const QColor top = image.pixelColor(100, 0);
    const QColor middle = image.pixelColor(100, height / 2);
    const QColor bottom = image.pixelColor(100, height - 1);
    QVERIFY2(Near(top, QColor(0x80, 0xFF, 0xFF), 2), qPrintable(top.name()));
    // Halfway between the end colours: red 0x80 to 0x00 gives 0x40, green 0xFF to 0x80 about 0xC0,
    // blue 0xFF to 0xC0 about 0xE0.
    QVERIFY2(Near(middle, QColor(0x40, 0xC0, 0xE0), 3), qPrintable(middle.name()));
    QVERIFY2(Near(bottom, QColor(0x00, 0x80, 0xC0), 2), qPrintable(bottom.name()));
    // Vertical: a row has one colour from edge to edge.
    QCOMPARE(image.pixelColor(0, height / 3), image.pixelColor(199, height / 3));
}

void GradientWidgetTest::followsItsParentsSize() {
    QWidget parent;
    parent.resize(120, 80);
    auto* gradient = new GradientWidget(&parent);
    QCOMPARE(gradient->geometry(), QRect(0, 0, 120, 80));
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    parent.resize(456, 307);
    QCOMPARE(gradient->geometry(), QRect(0, 0, 456, 307));
}

void GradientWidgetTest::leavesSizingToALayout() {
    QWidget parent;
    auto* layout = new QVBoxLayout(&parent);
    layout->setContentsMargins(0, 20, 0, 0);
    auto* gradient = new GradientWidget(&parent);
    layout->addWidget(gradient);
    parent.resize(300, 220);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    // The top margin of 20 leaves 220 - 20 = 200 for the gradient; filling the parent would give 0
    // and 220 instead.
    QCOMPARE(gradient->geometry(), QRect(0, 20, 300, 200));
}

QTEST_MAIN(GradientWidgetTest)
#include "gradient_widget_test.moc"
