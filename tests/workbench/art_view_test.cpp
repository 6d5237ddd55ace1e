// The art on the pages at a screen scale of 2 (QT_SCALE_FACTOR=2, set by the test's
// registration): drawn at the screen's own pixels, as sharp as a picture rendered that size.

#include <QtTest>

#include "art_files.h"
#include "art_view.h"
#include "colour_swatch.h"

namespace zorvane::workbench {

class ArtViewTest : public QObject {
    Q_OBJECT

  private slots:
    void drawnAtTheScreensOwnPixels();
};

void ArtViewTest::drawnAtTheScreensOwnPixels() {
    const art::ResistorArt art(
        BandPaints({IecColour::Yellow, IecColour::Violet, IecColour::Red, IecColour::Gold}),
        art::BodyStyle::Neutral);
    ArtView view;
    view.resize(400, 100);
    view.SetArt(art);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.devicePixelRatio(), 2.0);

    const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage sharp = art::RenderArt(art, 800).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shown.size(), sharp.size());
    // Where the art is opaque the screen shows it pixel for pixel; a picture drawn at half the
    // pixels and scaled up differs all along the edges of the body and the bands.
    int opaque = 0;
    int differing = 0;
    for (int y = 0; y < sharp.height(); ++y) {
        for (int x = 0; x < sharp.width(); ++x) {
            const QColor want = sharp.pixelColor(x, y);
            if (want.alpha() != 255) {
                continue;
            }
            ++opaque;
            const QColor got = shown.pixelColor(x, y);
            const int distance =
                qMax(qAbs(want.red() - got.red()),
                     qMax(qAbs(want.green() - got.green()), qAbs(want.blue() - got.blue())));
            differing += distance > 24 ? 1 : 0;
        }
    }
    QVERIFY(opaque > 10000);
    QVERIFY2(differing * 1000 < opaque,
             qPrintable(QStringLiteral("%1 of %2 pixels differ").arg(differing).arg(opaque)));
}

}  // namespace zorvane::workbench

QTEST_MAIN(zorvane::workbench::ArtViewTest)
#include "art_view_test.moc"
