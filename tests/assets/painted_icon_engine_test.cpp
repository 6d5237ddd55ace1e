// The application icon painted on demand answers as the icon of seven pixmaps it replaces: the
// same pictures at every size and mode, the same sizes on offer, and nothing painted until asked.

#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QTest>
#include <set>

#include "painted_icon_engine.h"
#include "resistor_icon.h"

namespace zorvane {

namespace {

// The icon as it was made before: every size painted into pixmaps at once.
QIcon IconOfAllPixmaps() {
    // Serves as the reference: QIcon's own pixmap engine decides sizes, scaling and modes, and the
    // painted engine has to agree with it.
    QIcon icon;
    for (const int size : kAppIconSizes) {
        icon.addPixmap(QPixmap::fromImage(ResistorIcon(size)));
    }
    return icon;
}

}  // namespace

class PaintedIconEngineTest : public QObject {
    Q_OBJECT

  private slots:
    void answersAsTheIconOfAllPixmaps_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("mode");
        // Besides sizes close to those on offer, the list has an odd one (31), large ones (100,
        // 256, 300) and one that is not square (40 by 20), where fitting and centring matter.
        for (const QSize size :
             {QSize(16, 16), QSize(20, 20), QSize(24, 24), QSize(31, 31), QSize(48, 48),
              QSize(100, 100), QSize(256, 256), QSize(300, 300), QSize(40, 20)}) {
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Selected}) {
                // The mode is stored as a plain int and cast back in the test, which also lets it
                // appear as a number in the row's name.
                QTest::addRow("%dx%d mode %d", size.width(), size.height(), int{mode})
                    << size << int{mode};
            }
        }
    }

    void answersAsTheIconOfAllPixmaps() {
        QFETCH(QSize, size);
        QFETCH(int, mode);
        const QIcon painted = AppIcon();
        const QIcon reference = IconOfAllPixmaps();
        const auto iconMode = static_cast<QIcon::Mode>(mode);

        QCOMPARE(painted.actualSize(size, iconMode), reference.actualSize(size, iconMode));
        QCOMPARE(painted.pixmap(size, iconMode).toImage(),
                 reference.pixmap(size, iconMode).toImage());

        QImage paintedCanvas(size, QImage::Format_ARGB32_Premultiplied);
        paintedCanvas.fill(Qt::transparent);
        // Both canvases start from the same transparent pixels. QImage shares data until one copy
        // is written to, so painting on this one leaves the other clear.
        QImage referenceCanvas = paintedCanvas;
        {
            // The inner block ends this painter before the canvas is compared. The second painter
            // is ended by hand for the same reason.
            QPainter painter(&referenceCanvas);
            reference.paint(&painter, QRect(QPoint(), size), Qt::AlignCenter, iconMode);
        }
        QPainter painter(&paintedCanvas);
        painted.paint(&painter, QRect(QPoint(), size), Qt::AlignCenter, iconMode);
        painter.end();
        QCOMPARE(paintedCanvas, referenceCanvas);
    }

    void offersTheSevenSizes() {
        QList<QSize> expected;
        for (const int size : kAppIconSizes) {
            expected.append(QSize(size, size));
        }
        // The order counts as well as the contents: the sizes must come in the order of
        // kAppIconSizes.
        QCOMPARE(AppIcon().availableSizes(), expected);
        QCOMPARE(AppIcon().availableSizes(QIcon::Disabled), QList<QSize>());
    }

    void paintsEachSizeOnceAndOnlyWhenAsked() {
        // A multiset keeps duplicates, so painting a size twice would show up as a second entry.
        std::multiset<int> painted;
        // The icon takes ownership of the engine. The callback writes to the set declared above
        // it, which therefore outlives the icon.
        const QIcon icon(new PaintedIconEngine({32, 16, 64}, [&painted](int size) {
            painted.insert(size);
            return ResistorIcon(size);
        }));
        QCOMPARE(icon.availableSizes().size(), 3);
        // Asking for sizes must not paint anything, and the set is still empty after both
        // questions.
        QCOMPARE(icon.actualSize(QSize(20, 20)), QSize(20, 20));
        QVERIFY(painted.empty());

        QCOMPARE(icon.pixmap(QSize(20, 20)).size(), QSize(20, 20));
        // For 20 pixels the engine paints the 32 picture and scales it down, as 16 would be too
        // small.
        QCOMPARE(painted, std::multiset<int>{32});
        (void)icon.pixmap(QSize(32, 32));
        (void)icon.pixmap(QSize(32, 32), QIcon::Disabled);
        // detach gives the copy an engine of its own. The copy then asks for 16 and the original
        // asks again, yet 16 is painted once, so the two must share what is already painted. Size
        // 64 is never asked for and never painted.
        QIcon copy = icon;
        copy.detach();
        (void)copy.pixmap(QSize(16, 16));
        (void)icon.pixmap(QSize(16, 16));
        QCOMPARE(painted, (std::multiset<int>{16, 32}));
    }
};

}  // namespace zorvane

QTEST_MAIN(zorvane::PaintedIconEngineTest)
#include "painted_icon_engine_test.moc"
