/*
 * Writes resistor art as PNG, SVG and PDF and checks the files by reading them back. ReadBack
 * turns each format into a picture of one common size, so the same pixel checks serve all three; a
 * file with the wrong dimensions comes back as a null picture in the SVG and PDF cases. The tests
 * then look for the band colours, the cut at the body's outline, the PNG size and the refusal of
 * bad requests. Each test writes into a temporary folder that is deleted when the test ends.
 */
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

#include "art_files.h"
#include "art_samples.h"
#include "band_layout.h"
#include "poppler.h"
#include "resistor_art.h"

// These stand at global scope because the macro specialises a Qt template, and before the class
// because addColumn and QFETCH need the types registered.
Q_DECLARE_METATYPE(zorvane::art::ArtFormat)
Q_DECLARE_METATYPE(std::optional<zorvane::art::ArtFormat>)

namespace zorvane::art {

namespace {

// The art is four times as wide as it is high, so the width of 600 passed to WriteArt gives a
// height of 150.
const QSize kArtSize(600, 150);

// Reads a written file back through a reader that is not ours, as a picture of kArtSize.
[[nodiscard]] QImage ReadBack(const QString& path, ArtFormat format) {
    switch (format) {
        case ArtFormat::Png:
            return QImage(path);
        case ArtFormat::Svg: {
            QSvgRenderer svg(path);
            // Rendering would stretch any view box to fill the image and so hide a wrong one. The
            // null picture returned here fails the callers' size check instead.
            if (svg.viewBox() != QRect(QPoint(0, 0), kArtSize)) {
                return {};
            }
            QImage image(kArtSize, QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds undefined pixels, and the checks for a bare background need true
            // transparency.
            image.fill(Qt::transparent);
            QPainter painter(&image);
            svg.render(&painter);
            return image;
        }
        case ArtFormat::Pdf: {
            // A point per pixel: 600 by 150 points.
            const QSizeF page = ReadPdfSummary(path).firstPageMm;
            // 600 points are 600 / 72 * 25.4 = 211.67 mm and 150 points are 52.92 mm. The tenth of
            // a millimetre allows for rounding in the reported size.
            if (qAbs(page.width() - 211.67) > 0.1 || qAbs(page.height() - 52.92) > 0.1) {
                return {};
            }
            // At 72 dots per inch one point becomes one pixel, so the page comes out as 600 by
            // 150.
            return PdfPageImage(path, 1, 72, PageColours::Full);
        }
    }
    return {};
}

// Gives an empty array when the file cannot be opened, which a search for absent text would pass.
// FilesShowTheBands therefore reads the picture back successfully before it calls this.
[[nodiscard]] QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// Qt Test runs each private slot as a test and takes its rows from the slot of the same name
// ending in _data, so the two names must change together.
class ArtFilesTest : public QObject {
    Q_OBJECT

  private slots:
    void FormatFollowsTheSuffix_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<std::optional<ArtFormat>>("format");
        QTest::newRow("svg") << "r.svg" << std::optional(ArtFormat::Svg);
        // The suffix is matched without regard to case.
        QTest::newRow("PDF in capitals") << "R.PDF" << std::optional(ArtFormat::Pdf);
        QTest::newRow("png in a folder") << "a.b/r.png" << std::optional(ArtFormat::Png);
        QTest::newRow("bmp") << "r.bmp" << std::optional<ArtFormat>();
        // A bare name equal to a suffix has no dot before it, so it names no format.
        QTest::newRow("no suffix") << "svg" << std::optional<ArtFormat>();
    }

    void FormatFollowsTheSuffix() {
        QFETCH(QString, path);
        QFETCH(std::optional<ArtFormat>, format);
        QCOMPARE(ArtFormatOf(path), format);
    }

    void FilesShowTheBands_data() {
        QTest::addColumn<ArtFormat>("format");
        QTest::addColumn<QString>("name");
        // Text that an embedded bitmap would leave in the raw file. The PNG row leaves it empty
        // because that branch never reads it.
        QTest::addColumn<QByteArray>("bitmapMark");
        QTest::newRow("png") << ArtFormat::Png << "r.png" << QByteArray();
        QTest::newRow("svg") << ArtFormat::Svg << "r.svg" << QByteArray("<image");
        QTest::newRow("pdf") << ArtFormat::Pdf << "r.pdf" << QByteArray("/Subtype /Image");
    }

    void FilesShowTheBands() {
        QFETCH(ArtFormat, format);
        QFETCH(QString, name);
        QFETCH(QByteArray, bitmapMark);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        const std::vector<QColor> bands = SampleBands(5);
        WriteArt(path, format, ResistorArt(bands, BodyStyle::Blue), 600);
        const QImage image = ReadBack(path, format);
        // A null picture has size 0 by 0, so this stops the test before any pixel is sampled.
        QCOMPARE(image.size(), kArtSize);
        QCOMPARE(BandSampleMismatch(image, bands, BodyStyle::Blue), QString());
        if (format == ArtFormat::Png) {
            QVERIFY(image.hasAlphaChannel());
            // The top left corner lies outside the drawing, so it must be fully transparent rather
            // than white.
            QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        } else {
            QVERIFY2(!Contents(path).contains(bitmapMark), "drawn as a bitmap, not as vectors");
        }
    }

    // Above the waist, at the centre of a band on it, lies the background: the band is cut to
    // the body's outline in every format.
    void BandsStayWithinTheBody_data() {
        QTest::addColumn<ArtFormat>("format");
        QTest::addColumn<QString>("name");
        // PDF pages are rendered onto white paper, while the other two formats keep their
        // transparency.
        QTest::addColumn<QColor>("background");
        QTest::newRow("png") << ArtFormat::Png << "r.png" << QColor(Qt::transparent);
        QTest::newRow("svg") << ArtFormat::Svg << "r.svg" << QColor(Qt::transparent);
        QTest::newRow("pdf") << ArtFormat::Pdf << "r.pdf" << QColor(Qt::white);
    }

    void BandsStayWithinTheBody() {
        QFETCH(ArtFormat, format);
        QFETCH(QString, name);
        QFETCH(QColor, background);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        const std::vector<QColor> bands = SampleBands(5);
        WriteArt(path, format, ResistorArt(bands, BodyStyle::Neutral), 600);
        const QImage image = ReadBack(path, format);
        QCOMPARE(image.size(), kArtSize);
        const QRectF body = ResistorArt::BodyRect(QRectF(image.rect()));
        // The second to fourth bands lie on the waist, which leaves the top eighth of the body
        // bare; a twentieth of the way down is well clear of the outline's stroke.
        const int y = static_cast<int>(body.top() + body.height() / 20.0);
        const std::vector<BandPlace> places = BandLayout(5);
        // Indexes 1 to 3 are the second to fourth of the five bands; the first and last are left
        // out because they do not lie on the waist.
        for (std::size_t band = 1; band <= 3; ++band) {
            // A band's centre is a share of the body's width, so a centre of 0.5 would fall
            // halfway between the body's left and right edges.
            const int x = static_cast<int>(body.left() + places[band].centre * body.width());
            const QColor seen = image.pixelColor(x, y);
            // Colours that are both fully transparent may still differ in their hidden components
            // or colour model, so for them only alpha is compared.
            QVERIFY2(seen == background || (seen.alpha() == 0 && background.alpha() == 0),
                     qPrintable(QStringLiteral("band %1: %2 above the waist")
                                    .arg(band + 1)
                                    .arg(seen.name(QColor::HexArgb))));
        }
    }

    void PngTakesItsWidth_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QSize>("size");
        QTest::newRow("default width") << 600 << QSize(600, 150);
        QTest::newRow("large") << 2000 << QSize(2000, 500);
        // A quarter of 3 is 0.75, which must become one pixel and not a height of zero.
        QTest::newRow("tiny") << 3 << QSize(3, 1);
    }

    void PngTakesItsWidth() {
        QFETCH(int, width);
        QFETCH(QSize, size);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("r.png"));
        WriteArt(path, ArtFormat::Png, ResistorArt(SampleBands(4), BodyStyle::Neutral), width);
        QCOMPARE(QImage(path).size(), size);
    }

    void AFileThatCannotBeWrittenIsRefused() {
        QTemporaryDir folder;
        // The folder "missing" is never created, so opening the file for writing fails.
        const QString path = folder.filePath(QStringLiteral("missing/r.svg"));
        QVERIFY_THROWS_EXCEPTION(
            std::runtime_error,
            WriteArt(path, ArtFormat::Svg, ResistorArt(SampleBands(4), BodyStyle::Neutral), 600));
        QVERIFY(!QFile::exists(path));
        // A width of zero is a bad argument, not a failed write, so it raises a different
        // exception even though the folder exists.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 WriteArt(folder.filePath(QStringLiteral("r.png")), ArtFormat::Png,
                                          ResistorArt(SampleBands(4), BodyStyle::Neutral), 0));
    }
};

}  // namespace zorvane::art

QTEST_MAIN(zorvane::art::ArtFilesTest)
#include "art_files_test.moc"
