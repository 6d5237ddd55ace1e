/*
 * Checks the label sheets: their measurements, the number and order of labels on the pages, and
 * where the ink lands on paper. Expected places come from the Cut table here, so an error in the
 * library's table cannot confirm itself. Most checks write a PDF to a temporary folder and read it
 * back as page sizes, as text or as a grey picture. Labels gives each label a distinct value,
 * which lets the text checks follow single labels across pages. InkBox turns rendered pixels back
 * into millimetres for the placement checks.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

#include "art_samples.h"
#include "label_painter.h"
#include "label_sheet.h"
#include "label_sheet_writer.h"
#include "poppler.h"

namespace zorvane::art {

namespace {

// A sheet as its maker describes it, written out here apart from the library's own table.
struct Cut {
    QSizeF page;  // mm
    int columns;
    int rows;
    QSizeF label;
    QPointF firstLabel;
    QSizeF pitch;

    // Slots count from zero, row by row. Slot 4 of a4-3x7 is in column 4 % 3 = 1 and row 4 / 3 =
    // 1, so it starts at 7.2 + 66.04 = 73.24 mm across and 15.15 + 38.1 = 53.25 mm down.
    [[nodiscard]] QRectF Label(int slot) const {
        return {firstLabel.x() + slot % columns * pitch.width(),
                firstLabel.y() + slot / columns * pitch.height(), label.width(), label.height()};
    }
};

// Any name other than the two tested for gets the letter-3x10 cut, so a new sheet needs its own
// branch here.
[[nodiscard]] Cut CutOf(const QString& name) {
    if (name == QLatin1String("a4-3x7")) {
        return {{210, 297}, 3, 7, {63.5, 38.1}, {7.2, 15.15}, {66.04, 38.1}};
    }
    if (name == QLatin1String("a4-3x8")) {
        return {{210, 297}, 3, 8, {70, 37}, {0, 0}, {70, 37}};
    }
    return {{215.9, 279.4}, 3, 10, {66.7, 25.4}, {4.8, 12.7}, {69.85, 25.4}};
}

// Values that no other value's text contains, so each is found exactly where it stands.
[[nodiscard]] QString Spoken(int index) {
    // Starting at 101 keeps the numbers at three digits, up to index 898. With numbers of equal
    // length, none can be part of another, as 1 would be of 10.
    return QStringLiteral("%1 kΩ").arg(101 + index);
}

// The second text ends in a plain K, so the kΩ sign appears once per label and can be used to
// count them. A count of zero gives an empty list.
[[nodiscard]] std::vector<LabelContent> Labels(int count) {
    std::vector<LabelContent> labels;
    for (int i = 0; i < count; ++i) {
        labels.push_back({Spoken(i), QStringLiteral("%1K").arg(101 + i),
                          QStringLiteral("brown black brown orange gold"), SampleBands(4)});
    }
    return labels;
}

[[nodiscard]] LabelSheet Sheet(const QString& name) {
    // An unknown name throws here, so a mistyped test row fails at once.
    return LabelSheetNamed(name.toStdString()).value();
}

// The box around everything not white in `mm` of a grey page rendered at `dpi`, in
// millimetres; empty when all is white.
[[nodiscard]] QRectF InkBox(const QImage& grey, const QRectF& mm, int dpi) {
    const double pxPerMm = dpi / 25.4;
    // Clipped to the page, because a label at the paper's edge may round to a pixel outside it and
    // the scan lines are read without bounds checks.
    const QRect area = QRectF(mm.topLeft() * pxPerMm, mm.size() * pxPerMm).toRect() & grey.rect();
    QRect ink;
    // QRect's bottom and right are the last pixels inside it, hence the inclusive comparisons.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar* row = grey.constScanLine(y);
        for (int x = area.left(); x <= area.right(); ++x) {
            // Only grey levels below 160 count as ink, so the pale fringe of smoothed edges does
            // not widen the box.
            if (row[x] < 160) {
                // Uniting with a null rectangle gives the other one, so the first dark pixel
                // starts the box.
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    if (ink.isNull()) {
        return {};
    }
    // The pixel width includes the last dark column, so the right edge in millimetres lies just
    // beyond it. At 100 dpi one pixel is 0.254 mm.
    return {ink.left() / pxPerMm, ink.top() / pxPerMm, ink.width() / pxPerMm,
            ink.height() / pxPerMm};
}

}  // namespace

class LabelSheetTest : public QObject {
    Q_OBJECT

  private slots:
    void SheetsAreCutAsTheirMakersSay_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QRectF>("label");
        QTest::newRow("a4-3x7 first") << "a4-3x7" << 0 << QRectF(7.2, 15.15, 63.5, 38.1);
        QTest::newRow("a4-3x7 second row") << "a4-3x7" << 4 << QRectF(73.24, 53.25, 63.5, 38.1);
        // Slot 20 is in column 2 and row 6: 7.2 + 2 * 66.04 = 139.28 and 15.15 + 6 * 38.1 =
        // 243.75.
        QTest::newRow("a4-3x7 last") << "a4-3x7" << 20 << QRectF(139.28, 243.75, 63.5, 38.1);
        QTest::newRow("a4-3x8 first") << "a4-3x8" << 0 << QRectF(0, 0, 70, 37);
        QTest::newRow("a4-3x8 last") << "a4-3x8" << 23 << QRectF(140, 259, 70, 37);
        QTest::newRow("letter-3x10 first") << "letter-3x10" << 0 << QRectF(4.8, 12.7, 66.7, 25.4);
        QTest::newRow("letter-3x10 middle")
            << "letter-3x10" << 5 << QRectF(144.5, 38.1, 66.7, 25.4);
        QTest::newRow("letter-3x10 last")
            << "letter-3x10" << 29 << QRectF(144.5, 241.3, 66.7, 25.4);
    }

    void SheetsAreCutAsTheirMakersSay() {
        QFETCH(QString, name);
        QFETCH(int, slot);
        QFETCH(QRectF, label);
        const QRectF rect = Sheet(name).LabelRect(slot);
        // Sums such as 7.2 + 66.04 are not exact in binary, so positions get a tiny tolerance.
        QVERIFY2(qAbs(rect.left() - label.left()) < 1e-9 && qAbs(rect.top() - label.top()) < 1e-9,
                 qPrintable(QStringLiteral("at %1, %2").arg(rect.left()).arg(rect.top())));
        QCOMPARE(rect.size(), label.size());
    }

    // Names must match in full and in case; neither a prefix nor capitals find a sheet.
    void UnknownSheetsAreNotFound() {
        QVERIFY(!LabelSheetNamed("a4").has_value());
        QVERIFY(!LabelSheetNamed("A4-3X7").has_value());
        QCOMPARE(static_cast<int>(LabelSheets().size()), 3);
    }

    void PagesFillRowByRowInOrder_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("labels");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("pages");
        // 85 labels at 21 to a page fill four pages and leave one label for a fifth.
        QTest::newRow("a4-3x7, E12 from 1 ohm to 10 megohm") << "a4-3x7" << 85 << 0 << 5;
        QTest::newRow("a4-3x8") << "a4-3x8" << 85 << 0 << 4;
        QTest::newRow("letter-3x10") << "letter-3x10" << 85 << 0 << 3;
        QTest::newRow("a4-3x7 one page exactly") << "a4-3x7" << 21 << 0 << 1;
        // 20 skipped places and 85 labels make 105, exactly five pages of 21.
        QTest::newRow("a4-3x7 offset fills the last page") << "a4-3x7" << 85 << 20 << 5;
        // 12 + 85 = 97 is one more than four pages of 24 hold, so a fifth is needed.
        QTest::newRow("a4-3x8 offset spills onto a page") << "a4-3x8" << 85 << 12 << 5;
        // Skipping 29 of 30 places leaves room for one label, and the second goes onto a new page.
        QTest::newRow("letter-3x10 offset") << "letter-3x10" << 2 << 29 << 2;
    }

    void PagesFillRowByRowInOrder() {
        QFETCH(QString, name);
        QFETCH(int, labels);
        QFETCH(int, offset);
        QFETCH(int, pages);
        const LabelSheet sheet = Sheet(name);
        const Cut cut = CutOf(name);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("labels.pdf"));
        WriteLabelSheets(path, sheet, Labels(labels), offset, BodyStyle::Neutral);

        // The predicted count and the file's real count are both held to the same number, so the
        // two cannot drift apart.
        QCOMPARE(PagesNeeded(sheet, labels, offset), pages);
        const PdfSummary pdf = ReadPdfSummary(path);
        QCOMPARE(pdf.pages, pages);
        QVERIFY(qAbs(pdf.firstPageMm.width() - cut.page.width()) < 0.5);
        QVERIFY(qAbs(pdf.firstPageMm.height() - cut.page.height()) < 0.5);

        const QStringList texts = PdfPageTexts(path);
        QCOMPARE(texts.size(), pages);
        const QString all = texts.join(QString());
        // The exact count catches labels drawn twice, which the search in order below would miss.
        QCOMPARE(all.count(QStringLiteral("kΩ")), labels);
        qsizetype from = 0;
        for (int i = 0; i < labels; ++i) {
            // Each search starts where the last value was found, so a value printed earlier than
            // its predecessor is reported as missing.
            from = all.indexOf(Spoken(i), from);
            QVERIFY2(from >= 0, qPrintable(Spoken(i) + QStringLiteral(" missing or out of order")));
        }
        int next = 0;
        for (int p = 0; p < pages; ++p) {
            // The offset takes places from the first page only. With 85 labels and offset 20 on
            // a4-3x7 the pages hold 1, 21, 21, 21 and 21.
            const int free = cut.columns * cut.rows - (p == 0 ? offset : 0);
            const int onPage = std::min(free, labels - next);
            QCOMPARE(texts[p].count(QStringLiteral("kΩ")), onPage);
            // Together with the count, this ties the page to its own run of labels and not just to
            // the right number of them.
            QVERIFY(texts[p].contains(Spoken(next)));
            next += onPage;
        }
    }

    void LabelsLieOnTheirPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("offset");
        QTest::newRow("a4-3x7") << "a4-3x7" << 0;
        QTest::newRow("a4-3x8") << "a4-3x8" << 0;
        QTest::newRow("letter-3x10") << "letter-3x10" << 0;
        QTest::newRow("a4-3x7 offset 4") << "a4-3x7" << 4;
        QTest::newRow("letter-3x10 offset 17") << "letter-3x10" << 17;
    }

    void LabelsLieOnTheirPlaces() {
        QFETCH(QString, name);
        QFETCH(int, offset);
        const Cut cut = CutOf(name);
        const int perPage = cut.columns * cut.rows;
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("labels.pdf"));
        // Just enough labels to fill the places after the offset, so the page has no blank place
        // beyond the skipped ones.
        WriteLabelSheets(path, Sheet(name), Labels(perPage - offset), offset, BodyStyle::Blue);
        QCOMPARE(ReadPdfSummary(path).pages, 1);

        constexpr int kDpi = 100;
        // Half a millimetre is about two pixels at 100 dpi, which leaves room for rounding and
        // smoothed edges.
        constexpr double kWithin = 0.5;
        const QImage page = PdfPageImage(path, 1, kDpi, PageColours::Grey)
                                .convertToFormat(QImage::Format_Grayscale8);
        QVERIFY(!page.isNull());
        for (int slot = 0; slot < perPage; ++slot) {
            const QRectF label = cut.Label(slot);
            const QRectF ink = InkBox(page, label, kDpi);
            const QString where = QStringLiteral("label %1 at %2, %3 mm: ink from %4, %5 to %6")
                                      .arg(slot)
                                      .arg(label.left())
                                      .arg(label.top())
                                      .arg(ink.left())
                                      .arg(ink.top())
                                      .arg(ink.right());
            if (slot < offset) {
                // Skipped places must stay blank, because those labels may already have been
                // peeled off the sheet.
                QVERIFY2(ink.isNull(), qPrintable(where));
                continue;
            }
            const QRectF inner = label.adjusted(kLabelPaddingMm, kLabelPaddingMm, -kLabelPaddingMm,
                                                -kLabelPaddingMm);
            // The ink must reach the padded area on the left, right and top. Its bottom edge may
            // end higher, so below it is only kept within the padding and required to pass the
            // label's middle.
            QVERIFY2(qAbs(ink.left() - inner.left()) < kWithin, qPrintable(where));
            QVERIFY2(qAbs(ink.right() - inner.right()) < kWithin, qPrintable(where));
            QVERIFY2(qAbs(ink.top() - inner.top()) < kWithin, qPrintable(where));
            QVERIFY2(ink.bottom() < inner.bottom() + kWithin, qPrintable(where));
            QVERIFY2(ink.bottom() > label.center().y(), qPrintable(where));
        }
    }

    void RefusedRunsWriteNothing_data() {
        QTest::addColumn<int>("labels");
        QTest::addColumn<int>("offset");
        QTest::newRow("no labels") << 0 << 0;
        QTest::newRow("negative offset") << 3 << -1;
        // A page of a4-3x7 has 21 places, numbered 0 to 20, so 20 is the last offset allowed and
        // 21 is refused.
        QTest::newRow("offset past the page") << 3 << 21;
    }

    void RefusedRunsWriteNothing() {
        QFETCH(int, labels);
        QFETCH(int, offset);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("labels.pdf"));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 WriteLabelSheets(path, Sheet(QStringLiteral("a4-3x7")),
                                                  Labels(labels), offset, BodyStyle::Neutral));
        // The arguments must be refused before the file is opened, or an empty PDF would be left
        // behind.
        QVERIFY(!QFile::exists(path));
    }

    void LabelsAreVectorsAndText() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("labels.pdf"));
        WriteLabelSheets(path, Sheet(QStringLiteral("a4-3x8")), Labels(2), 0, BodyStyle::Neutral);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(!file.readAll().contains("/Subtype /Image"), "a label holds a bitmap");
        // Yields an empty string when no page could be read, so the checks below fail instead of
        // indexing an empty list.
        const QString text = PdfPageTexts(path).value(0);
        QVERIFY(text.contains(QStringLiteral("101K")));
        QVERIFY(text.contains(QStringLiteral("brown black brown orange gold")));
    }
};

}  // namespace zorvane::art

QTEST_MAIN(zorvane::art::LabelSheetTest)
#include "label_sheet_test.moc"
