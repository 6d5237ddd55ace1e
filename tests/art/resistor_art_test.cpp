/*
 * Checks where the colour bands sit on a drawn resistor and what the finished drawing looks like.
 * Qt Test runs a slot once for each row that its _data partner adds, and QFETCH reads the row's
 * columns by name. The layout tests work on plain numbers, with band centres and widths as
 * fractions from 0 to 1. The drawing tests go through ResistorArt and RenderArt to an image 600
 * pixels wide and sample its pixels. The slots share no state, so they can run singly or in any
 * order.
 */
#include <QTest>
#include <stdexcept>

#include "art_files.h"
#include "art_samples.h"
#include "band_layout.h"
#include "resistor_art.h"

// Lets BodyStyle travel in a QVariant, which is how a test data column stores it. The macro has to
// stand outside the namespaces.
Q_DECLARE_METATYPE(zorvane::art::BodyStyle)

namespace zorvane::art {

namespace {

// Stands for no such band. It never equals a loop index, so a row with kNone demands that no band
// meets that condition.
constexpr int kNone = -1;

// True when the whole band, not just its centre, lies on the cap that begins at capStart. A band
// that touches the cap's edge still counts as inside.
[[nodiscard]] bool WithinCap(const BandPlace& band, double capStart) {
    return band.centre - band.width / 2.0 >= capStart &&
           band.centre + band.width / 2.0 <= capStart + kCapShare;
}

}  // namespace

class ResistorArtTest : public QObject {
    Q_OBJECT

  private slots:
    void BandsSitWherePartsCarryThem_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("onLeftCap");
        QTest::addColumn<int>("onRightCap");
        QTest::addColumn<int>("setApart");
        QTest::newRow("zero-ohm link") << 1 << kNone << kNone << kNone;
        QTest::newRow("3 bands, no tolerance band") << 3 << 0 << kNone << kNone;
        QTest::newRow("4 bands") << 4 << 0 << 3 << 3;
        QTest::newRow("5 bands") << 5 << 0 << 4 << 4;
        QTest::newRow("6 bands, coefficient on the cap") << 6 << 0 << 5 << 4;
    }

    void BandsSitWherePartsCarryThem() {
        QFETCH(int, count);
        QFETCH(int, onLeftCap);
        QFETCH(int, onRightCap);
        QFETCH(int, setApart);
        const std::vector<BandPlace> bands = BandLayout(count);
        QCOMPARE(static_cast<int>(bands.size()), count);
        for (int i = 0; i < count; ++i) {
            const BandPlace& band = bands[i];
            QVERIFY(band.width > 0.0);
            QVERIFY(band.centre - band.width / 2.0 >= 0.0);
            QVERIFY(band.centre + band.width / 2.0 <= 1.0);
            if (i > 0) {
                QVERIFY2(
                    bands[i - 1].centre + bands[i - 1].width / 2.0 < band.centre - band.width / 2.0,
                    "bands overlap or are out of order");
            }
            // Compares both ways: the named band must lie on the cap, and the others must not.
            QCOMPARE(WithinCap(band, 0.0), i == onLeftCap);
            QCOMPARE(WithinCap(band, 1.0 - kCapShare), i == onRightCap);
        }
        if (count == 1) {
            QVERIFY(std::abs(bands[0].centre - 0.5) < 0.01);
        }
        if (setApart != kNone) {
            const auto gapBefore = [&](int i) { return bands[i].centre - bands[i - 1].centre; };
            // Starts at 2, so the gap after the first band, which sits on the cap, is left out.
            // With 5 bands the gap before band 4 must be over 1.3 times the gaps before bands 2
            // and 3.
            for (int digit = 2; digit < setApart; ++digit) {
                QVERIFY2(gapBefore(setApart) > 1.3 * gapBefore(digit),
                         "the tolerance band is not set apart");
            }
        }
    }

    void OtherBandCountsAreRefused_data() {
        QTest::addColumn<int>("count");
        QTest::newRow("none") << 0;
        QTest::newRow("2") << 2;
        QTest::newRow("7") << 7;
    }

    void OtherBandCountsAreRefused() {
        QFETCH(int, count);
        QVERIFY(!IsBandCount(count));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, (void)BandLayout(count));
        QVERIFY_THROWS_EXCEPTION(
            std::invalid_argument,
            ResistorArt(std::vector<QColor>(count, Qt::red), BodyStyle::Neutral));
    }

    void RenderedBandsShowTheirColours_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<BodyStyle>("body");
        for (const int count : {1, 3, 4, 5, 6}) {
            QTest::addRow("%d bands, neutral", count) << count << BodyStyle::Neutral;
            QTest::addRow("%d bands, blue", count) << count << BodyStyle::Blue;
        }
    }

    void RenderedBandsShowTheirColours() {
        QFETCH(int, count);
        QFETCH(BodyStyle, body);
        const std::vector<QColor> bands = SampleBands(count);
        const QImage image = RenderArt(ResistorArt(bands, body), 600);
        QCOMPARE(image.size(), QSize(600, 150));
        // Comparing the returned text, not a bool, puts the description of the mismatch into the
        // failure message.
        QCOMPARE(BandSampleMismatch(image, bands, body), QString());
    }

    void BackgroundIsTransparentAndLeadsReachTheEdges() {
        const QImage image = RenderArt(ResistorArt(SampleBands(4), BodyStyle::Neutral), 600);
        QVERIFY(image.hasAlphaChannel());
        const int middle = image.height() / 2;
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(599, 0), QPoint(0, 149), QPoint(599, 149)}) {
            QCOMPARE(image.pixelColor(corner).alpha(), 0);
        }
        // The leads are opaque at mid-height, row 75, in the first and last columns. At row 35 the
        // same columns are clear, so a filled edge would not pass for a lead.
        for (const int x : {0, 599}) {
            QCOMPARE(image.pixelColor(x, middle).alpha(), 255);
            QCOMPARE(image.pixelColor(x, middle - 40).alpha(), 0);
        }
    }
};

}  // namespace zorvane::art

QTEST_MAIN(zorvane::art::ResistorArtTest)
#include "resistor_art_test.moc"
