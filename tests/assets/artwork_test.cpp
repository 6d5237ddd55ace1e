/*
 * Checks the pictures the program draws for itself: the logo, the application icon and the small
 * button pictures. Each test calls the drawing function afresh and looks at size, depth and a few
 * telling pixels, not at a stored reference image. Drawing details can therefore change as long as
 * these points hold.
 */
#include <QGuiApplication>
#include <QTest>

#include "button_faces.h"
#include "close_glyph.h"
#include "logo.h"
#include "resistor_icon.h"

namespace zorvane {

class ArtworkTest : public QObject {
    Q_OBJECT

  private slots:
    void LogoIsA103By48TwentyFourBitPictureOnTheWindowGradient() {
        const QImage logo = Logo();
        QCOMPARE(logo.size(), QSize(103, 48));
        QCOMPARE(logo.depth(), 24);
        // Row 0 lies at y 9 of the 288-pixel gradient from (128,255,255) to (0,128,192).
        QCOMPARE(logo.pixelColor(0, 0), QColor(124, 251, 253));
        // Row 47 lies at y 56 of the same gradient, so red is 128 - 128 * 56 / 288, about 103.
        QCOMPARE(logo.pixelColor(102, 47), QColor(103, 230, 243));
    }

    void IconsShowAResistorLyingDiagonally_data() {
        QTest::addColumn<int>("size");
        for (const int size : kAppIconSizes) {
            QTest::addRow("%d", size) << size;
        }
    }

    void IconsShowAResistorLyingDiagonally() {
        QFETCH(int, size);
        const QImage icon = ResistorIcon(size);
        QCOMPARE(icon.size(), QSize(size, size));
        const int last = size - 1;
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(icon.pixel(last, last)), 0);
        QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
        // These points lie near the lower left and upper right corners, (2, 13) and (13, 2) at
        // size 16. Any coverage will do there, while the centre must be opaque.
        QVERIFY(qAlpha(icon.pixel(size / 8, last - size / 8)) > 0);
        QVERIFY(qAlpha(icon.pixel(last - size / 8, size / 8)) > 0);
    }

    void ButtonPicturesAre18By18() {
        for (const QImage& picture : {SilverFace(), GoldFace(), CloseGlyphImage(GlyphState::Normal),
                                      CloseGlyphImage(GlyphState::Disabled)}) {
            QCOMPARE(picture.size(), QSize(18, 18));
        }
        const QColor gold = GoldFace().pixelColor(9, 9);
        const QColor silver = SilverFace().pixelColor(9, 9);
        // Gold must be clearly warmer than it is blue, while silver must stay close to neutral.
        QVERIFY(gold.red() > gold.blue() + 60);
        QVERIFY(qAbs(silver.red() - silver.blue()) < 20);
        QVERIFY(CloseGlyphImage(GlyphState::Normal) != CloseGlyphImage(GlyphState::Disabled));
    }
};

}  // namespace zorvane

QTEST_MAIN(zorvane::ArtworkTest)
#include "artwork_test.moc"
