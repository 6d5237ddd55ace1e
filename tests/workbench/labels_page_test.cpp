// The Labels page through its widgets: its counts, its preview, and the PDF it saves and prints
// held to what the labels command writes for the same inputs.

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "file_dialog_choice.h"
#include "label_preview.h"
#include "label_sheet.h"
#include "labels_page.h"
#include "named_child.h"
#include "poppler.h"
#include "tab_order.h"
#include "temporary_home.h"
#include "temporary_settings.h"
#include "typing.h"
#include "when_modal.h"

namespace zorvane::workbench {

namespace {

constexpr double kMmPerInch = 25.4;
// About 5.9 pixels to the millimetre, so a tolerance of 0.5 mm is close to three pixels.
constexpr int kPdfDpi = 150;

// What is typed and chosen on the page, and the same as the labels command's arguments.
struct Inputs {
    QString source;  // a series, or "Values list"
    // An empty bound clears the page's box and leaves the option off the command line, so both
    // sides run without it.
    QString from;
    QString to;
    QString bands;  // "4", "5" or empty for the series' own
    // Serves as the page's combo box text, the command's argument and the name SheetNamed() looks
    // up, so it must be spelt the same for all three.
    QString sheet;
    int offset = 0;
    // Arguments() goes by whether this is empty, while Enter() goes by `source`. A row that uses a
    // list therefore needs both "Values list" and some text here.
    QString list;

    // The command line that asks for what Enter() sets on the page. `listFile` must already hold
    // the text of `list`, and is named only when there is one. The five-band row gives: labels
    // --series E24 --from 100 --to 10k --bands 5 --sheet letter-3x10 --offset 7 -o and the file.
    [[nodiscard]] QStringList Arguments(const QString& listFile, const QString& pdf) const {
        QStringList arguments{QStringLiteral("labels")};
        if (list.isEmpty()) {
            arguments << QStringLiteral("--series") << source;
        } else {
            arguments << QStringLiteral("--values") << listFile;
        }
        if (!from.isEmpty()) {
            arguments << QStringLiteral("--from") << from;
        }
        if (!to.isEmpty()) {
            arguments << QStringLiteral("--to") << to;
        }
        if (!bands.isEmpty()) {
            arguments << QStringLiteral("--bands") << bands;
        }
        return arguments << QStringLiteral("--sheet") << sheet << QStringLiteral("--offset")
                         << QString::number(offset) << QStringLiteral("-o") << pdf;
    }
};

// The settings are declared before the page so that they exist when it is built and are destroyed
// after it.
struct OpenPage {
    QSettings settings{QStringLiteral("zorvane"), QStringLiteral("Zorvane")};
    std::unique_ptr<LabelsPage> page =
        std::make_unique<LabelsPage>(settings, QStringLiteral("labels"));

    OpenPage() {
        // A set size, so that the preview measured in pixels below does not depend on what the
        // layout would choose.
        page->resize(900, 900);
        page->show();
    }

    template <typename Widget>
    [[nodiscard]] Widget* Find(const QString& name) const {
        return NamedChild<Widget>(page.get(), name);
    }
    [[nodiscard]] QString Text(const QString& name) const { return Find<QLabel>(name)->text(); }
    // A text the box does not hold gives index -1 and clears the choice, so a misspelt name shows
    // up only in later checks.
    static void Choose(QComboBox* combo, const QString& text) {
        combo->setCurrentIndex(combo->findText(text));
    }

    // Sets every input, the empty ones too: the page opens with From at 1 and To at 10M, and these
    // would otherwise stay in force for a row that leaves them out.
    void Enter(const Inputs& inputs) const {
        Choose(Find<QComboBox>(QStringLiteral("source")), inputs.source);
        Find<QPlainTextEdit>(QStringLiteral("list"))->setPlainText(inputs.list);
        Retype(Find<QLineEdit>(QStringLiteral("from")), inputs.from);
        Retype(Find<QLineEdit>(QStringLiteral("to")), inputs.to);
        auto* bands = Find<QComboBox>(QStringLiteral("bands"));
        // The first entry stands for the series' own number of bands, so it is chosen by position
        // and not by its text.
        bands->setCurrentIndex(inputs.bands.isEmpty() ? 0 : bands->findText(inputs.bands));
        Choose(Find<QComboBox>(QStringLiteral("sheet")), inputs.sheet);
        Find<QSpinBox>(QStringLiteral("offset"))->setValue(inputs.offset);
    }

    // Saves the PDF through the file dialog, as a user does.
    void SavePdf(const QString& path) const {
        // The handler is set up before the click because the click does not return until the
        // dialog is closed; by the next line it would be too late. The same order holds wherever
        // WhenModal() is used here.
        WhenModal([path](QWidget* modal) { ChooseInFileDialog(modal, path); });
        Find<QPushButton>(QStringLiteral("savePdf"))->click();
    }
};

// The smallest rectangle, in millimetres from the page's corner, holding every pixel darker than
// the sheet's outlines within `area` (millimetres) of a page drawn at `pixelsPerMm` from `origin`.
[[nodiscard]] QRectF InkBox(const QImage& image, QPointF origin, double pixelsPerMm,
                            const QRectF& area) {
    // The PDF page and the grabbed widget may come in different pixel formats; grey puts both on
    // one scale of 0 to 255.
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    // A pixel in from the area's edges: a label keeps its ink well inside, and what lies around
    // it (the paper's frame, a neighbour) stays out.
    const QRect pixels = QRectF(origin + area.topLeft() * pixelsPerMm, area.size() * pixelsPerMm)
                             .adjusted(1, 1, -1, -1)
                             .toAlignedRect()
                             .intersected(grey.rect());
    // Each bound starts at the opposite edge, so the first dark pixel pulls all four to itself and
    // later ones only widen the box.
    int left = pixels.right();
    int right = pixels.left();
    int top = pixels.bottom();
    int bottom = pixels.top();
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            // Ink is anything below 200 on that scale: 199 counts and 200 does not. The sheet's
            // outlines have to stay at 200 or lighter, or they would be measured as part of a
            // label.
            if (qGray(grey.pixel(x, y)) < 200) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // No pixel was dark enough to move the bounds. The null rectangle is what the tests for blank
    // places look for.
    if (left > right) {
        return {};
    }
    // Turns pixels back into millimetres from the paper's corner. The added 1 counts the last
    // pixel in full: columns 10 to 12 are 12 + 1 - 10 = 3 pixels wide.
    return {(left - origin.x()) / pixelsPerMm, (top - origin.y()) / pixelsPerMm,
            (right + 1 - left) / pixelsPerMm, (bottom + 1 - top) / pixelsPerMm};
}

// Compares two ink boxes edge by edge and returns an empty text when they agree, or both
// rectangles as text when they do not. Comparing the result with QString() thus puts the
// measurements in the failure message.
[[nodiscard]] QString Differs(const QRectF& a, const QRectF& b, double toleranceMm) {
    const bool near = std::abs(a.left() - b.left()) <= toleranceMm &&
                      std::abs(a.top() - b.top()) <= toleranceMm &&
                      std::abs(a.right() - b.right()) <= toleranceMm &&
                      std::abs(a.bottom() - b.bottom()) <= toleranceMm;
    // An empty first box is reported even when the second matches it, so two blank pages do not
    // pass as equal.
    if (near && !a.isEmpty()) {
        return {};
    }
    QString text;
    // The QDebug is a temporary, gone at the end of this statement, so everything it was given has
    // reached `text` before the return.
    QDebug(&text) << a << "against" << b;
    return text;
}

// The whole page as its ink lies on it, in millimetres.
[[nodiscard]] QRectF PageInk(const QString& pdf) {
    // Only the first page is measured. The area comes from the drawn image's own size, so this
    // works for any paper.
    const QImage page = PdfPageImage(pdf, 1, kPdfDpi, art::PageColours::Grey);
    const double perMm = kPdfDpi / kMmPerInch;
    return InkBox(page, {}, perMm, QRectF(QPointF(), QSizeF(page.size()) / perMm));
}

// Dereferences the lookup without a check, so the name must be one the library knows.
[[nodiscard]] art::LabelSheet SheetNamed(const QString& name) {
    return *art::LabelSheetNamed(name.toStdString());
}

}  // namespace

class LabelsPageTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void countsLabelsAndPages_data();
    void countsLabelsAndPages();
    void startsFromTheCommandsDefaults();
    void savedPdfIsTheCommands_data();
    void savedPdfIsTheCommands();
    void previewPutsTheFirstLabelWhereThePdfHasIt_data();
    void previewPutsTheFirstLabelWhereThePdfHasIt();
    void printedLabelsLandWhereTheSavedOnesDo_data();
    void printedLabelsLandWhereTheSavedOnesDo();
    void aBadListLineIsNamed();
    void valuesOutsideFromAndToAreCounted_data();
    void valuesOutsideFromAndToAreCounted();
    void saveStartsInTheFolderLastSavedTo();
    void printToFileStartsInTheFolderLastUsed();
    void tabOrderFollowsTheColumns();

  private:
    TemporarySettings mSettings;
    // A home with a Documents folder in it, where the dialogs are expected to start as long as no
    // other folder has been used.
    TemporaryHome mHome{{QStringLiteral("Documents")}};
};

// Runs before each row as well as each test, so a page does not open with what an earlier one
// stored.
void LabelsPageTest::init() {
    TemporarySettings::Clear();
}

void LabelsPageTest::countsLabelsAndPages_data() {
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("lastPage");
    // From 1 to 10M are seven decades of 12 values and 10M itself: 7 * 12 + 1 = 85. A sheet of 3
    // by 7 takes 21, so four full pages hold 84 and the last label needs a fifth.
    QTest::newRow("a4-3x7") << Inputs{"E12", "1", "10M", "", "a4-3x7", 0, {}}
                            << "85 labels on 5 pages"
                            << "Page 5 of 5";
    // At 24 to a sheet, three pages take 72 and the other 13 go on a fourth.
    QTest::newRow("a4-3x8") << Inputs{"E12", "1", "10M", "", "a4-3x8", 0, {}}
                            << "85 labels on 4 pages"
                            << "Page 4 of 4";
    // At 30 to a sheet, two pages take 60 and the other 25 go on a third.
    QTest::newRow("letter-3x10") << Inputs{"E12", "1", "10M", "", "letter-3x10", 0, {}}
                                 << "85 labels on 3 pages"
                                 << "Page 3 of 3";
    // The 20 places skipped count towards the pages: 20 + 85 = 105, and four sheets of 24 hold
    // only 96.
    QTest::newRow("an offset adds a page")
        << Inputs{"E12", "1", "10M", "", "a4-3x8", 20, {}} << "85 labels on 5 pages"
        << "Page 5 of 5";
    // One decade of 24 values and the 1k at its end make 25, four more than the first sheet holds.
    QTest::newRow("narrowed") << Inputs{"E24", "100", "1k", "", "a4-3x7", 0, {}}
                              << "25 labels on 2 pages"
                              << "Page 2 of 2";
    // 4K7 stands twice and gets two labels, and the text after the # does not spoil the value
    // before it.
    QTest::newRow("a list, repeats kept")
        << Inputs{"Values list", "", "", "", "a4-3x7", 0, "4K7\n1K # brown\n4K7\n"}
        << "3 labels on 1 page"
        << "Page 1 of 1";
}

void LabelsPageTest::countsLabelsAndPages() {
    QFETCH(Inputs, inputs);
    QFETCH(QString, summary);
    QFETCH(QString, lastPage);
    const OpenPage page;
    page.Enter(inputs);
    QCOMPARE(page.Text(QStringLiteral("summary")), summary);
    QCOMPARE(page.Text(QStringLiteral("message")), QString());
    auto* next = page.Find<QPushButton>(QStringLiteral("next"));
    // Ends only if Next is disabled on the last page, so this checks the button as well as the
    // number shown.
    while (next->isEnabled()) {
        next->click();
    }
    QCOMPARE(page.Text(QStringLiteral("pageNumber")), lastPage);
    page.Find<QPushButton>(QStringLiteral("previous"))->click();
    // Previous must change the number, except where there is a single page and nowhere to go back
    // to.
    QVERIFY(page.Text(QStringLiteral("pageNumber")) != lastPage || lastPage == "Page 1 of 1");
}

void LabelsPageTest::startsFromTheCommandsDefaults() {
    const OpenPage page;
    QCOMPARE(page.Find<QComboBox>(QStringLiteral("source"))->currentText(), QStringLiteral("E12"));
    QCOMPARE(page.Find<QLineEdit>(QStringLiteral("from"))->text(), QStringLiteral("1"));
    QCOMPARE(page.Find<QLineEdit>(QStringLiteral("to"))->text(), QStringLiteral("10M"));
    QCOMPARE(page.Find<QComboBox>(QStringLiteral("sheet"))->currentText(),
             QStringLiteral("a4-3x7"));
    // The same count as the a4-3x7 row of countsLabelsAndPages(), whose inputs are these defaults.
    QCOMPARE(page.Text(QStringLiteral("summary")), QStringLiteral("85 labels on 5 pages"));
}

void LabelsPageTest::savedPdfIsTheCommands_data() {
    QTest::addColumn<Inputs>("inputs");
    QTest::newRow("defaults") << Inputs{"E12", "1", "10M", "", "a4-3x7", 0, {}};
    QTest::newRow("five bands on letter, offset")
        << Inputs{"E24", "100", "10k", "5", "letter-3x10", 7, {}};
    // Brings in a comment line, a repeated value and an offset together, with From, To and the
    // bands left out on both sides.
    QTest::newRow("a list") << Inputs{
        "Values list", "", "", "", "a4-3x8", 2, "# drawer 3\n4K99\n47R\n1M\n4K99\n"};
}

// Runs the command line program and the page on the same inputs, and holds the two PDFs to the
// same number of pages and the same text on each.
void LabelsPageTest::savedPdfIsTheCommands() {
    QFETCH(Inputs, inputs);
    QTemporaryDir folder;
    const QString listFile = folder.filePath(QStringLiteral("values.txt"));
    {
        // The block closes the file, and so writes out its buffer, before the command reads it.
        // Rows with a series write an empty file that the command is not told about.
        QFile file(listFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(inputs.list.toUtf8());
    }
    const QString commandPdf = folder.filePath(QStringLiteral("command.pdf"));
    QProcess command;
    // ZORVANE_CLI must be defined by the build as a string literal, since QStringLiteral takes
    // nothing else.
    command.start(QStringLiteral(ZORVANE_CLI), inputs.Arguments(listFile, commandPdf));
    // Also false when the program could not be started, so the exit code below is read only from a
    // finished run.
    QVERIFY(command.waitForFinished(60000));
    QCOMPARE(command.exitCode(), 0);

    const OpenPage page;
    page.Enter(inputs);
    const QString pagePdf = folder.filePath(QStringLiteral("page.pdf"));
    page.SavePdf(pagePdf);
    QCOMPARE(page.Text(QStringLiteral("message")), QString());
    const art::PdfSummary saved = art::ReadPdfSummary(pagePdf);
    // Without this, two summaries of no pages would count as equal.
    QVERIFY(saved.pages > 0);
    QCOMPARE(saved.pages, art::ReadPdfSummary(commandPdf).pages);
    // The text is compared and not the files' bytes, since a PDF can also carry things like its
    // time of creation.
    QCOMPARE(art::PdfPageTexts(pagePdf), art::PdfPageTexts(commandPdf));
}

void LabelsPageTest::previewPutsTheFirstLabelWhereThePdfHasIt_data() {
    QTest::addColumn<Inputs>("inputs");
    QTest::newRow("first place") << Inputs{"E12", "1", "10M", "", "a4-3x7", 0, {}};
    QTest::newRow("an offset") << Inputs{"E6", "1k", "10M", "", "a4-3x8", 5, {}};
    QTest::newRow("letter") << Inputs{"E24", "", "", "", "letter-3x10", 13, {}};
}

// Measures the first label's ink in the saved PDF and in the preview, both in millimetres from the
// paper's corner, and expects the same place and size.
void LabelsPageTest::previewPutsTheFirstLabelWhereThePdfHasIt() {
    QFETCH(Inputs, inputs);
    const OpenPage page;
    page.Enter(inputs);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("labels.pdf"));
    page.SavePdf(pdf);
    const art::LabelSheet sheet = SheetNamed(inputs.sheet);
    // Places are counted from 0, so the number of places skipped is also the index of the first
    // one used.
    const QRectF first = sheet.LabelRect(inputs.offset);
    const double perMm = kPdfDpi / kMmPerInch;
    const QRectF printed =
        InkBox(PdfPageImage(pdf, 1, kPdfDpi, art::PageColours::Grey), {}, perMm, first);

    auto* preview = page.Find<LabelPreview>(QStringLiteral("preview"));
    const QImage shown = preview->grab().toImage();
    // grab() gives device pixels. At a ratio of 2 the image is twice as wide as the widget, so
    // both the scale and the paper's corner have to be multiplied by it.
    const double scale = preview->PixelsPerMm() * shown.devicePixelRatio();
    const QRectF inPreview =
        InkBox(shown, preview->PaperRect().topLeft() * shown.devicePixelRatio(), scale, first);
    // Two pixels of the preview either way.
    QCOMPARE(Differs(inPreview, printed, std::max(0.5, 2.0 / scale)), QString());
    // The places before the offset stay blank, on paper and in the preview.
    if (inputs.offset > 0) {
        // The nearest skipped place is checked for all of them: index 4 for an offset of 5.
        const QRectF before = sheet.LabelRect(inputs.offset - 1);
        QVERIFY(InkBox(PdfPageImage(pdf, 1, kPdfDpi, art::PageColours::Grey), {}, perMm, before)
                    .isNull());
        QVERIFY(
            InkBox(shown, preview->PaperRect().topLeft() * shown.devicePixelRatio(), scale, before)
                .isNull());
    }
}

void LabelsPageTest::printedLabelsLandWhereTheSavedOnesDo_data() {
    QTest::addColumn<Inputs>("inputs");
    QTest::newRow("a4-3x7") << Inputs{"E12", "1", "10M", "", "a4-3x7", 3, {}};
    QTest::newRow("letter-3x10") << Inputs{"E24", "10", "1k", "5", "letter-3x10", 0, {}};
}

void LabelsPageTest::printedLabelsLandWhereTheSavedOnesDo() {
    QFETCH(Inputs, inputs);
    const OpenPage page;
    page.Enter(inputs);
    QTemporaryDir folder;
    const QString saved = folder.filePath(QStringLiteral("saved.pdf"));
    page.SavePdf(saved);
    const QString printed = folder.filePath(QStringLiteral("printed.pdf"));
    {
        // The block ends the printer's life before its file is read. PrintOn() is called directly,
        // with no dialog, so the printer is set up here.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        // What a user's printer might start with: another paper and margins.
        printer.setPageSize(QPageSize(QPageSize::A5));
        printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        page.page->PrintOn(printer);
    }
    const art::PdfSummary printedSummary = art::ReadPdfSummary(printed);
    const art::PdfSummary savedSummary = art::ReadPdfSummary(saved);
    QCOMPARE(printedSummary.pages, savedSummary.pages);
    // A5 is 148 by 210 mm, so a page still on the printer's own paper would miss A4 or Letter by
    // far more than this.
    QVERIFY(std::abs(printedSummary.firstPageMm.width() - savedSummary.firstPageMm.width()) < 0.5);
    QVERIFY(std::abs(printedSummary.firstPageMm.height() - savedSummary.firstPageMm.height()) <
            0.5);
    // Compares the ink of the whole first page, so labels shifted or shrunk by the printer's 15 mm
    // margins would show.
    QCOMPARE(Differs(PageInk(printed), PageInk(saved), 0.5), QString());
}

void LabelsPageTest::aBadListLineIsNamed() {
    const OpenPage page;
    page.Enter(Inputs{"Values list", "", "", "", "a4-3x7", 0, "4K7\n\n4K7K\n"});
    QVERIFY2(
        page.Text(QStringLiteral("message")).startsWith(QStringLiteral("Values list, line 3: ")),
        qPrintable(page.Text(QStringLiteral("message"))));
    QCOMPARE(page.Text(QStringLiteral("summary")), QString());
    QVERIFY(!page.Find<QPushButton>(QStringLiteral("savePdf"))->isEnabled());
    // The line is marked, as the stock list marks its own, until it reads.
    auto* list = page.Find<QPlainTextEdit>(QStringLiteral("list"));
    QCOMPARE(list->extraSelections().size(), 1);
    QCOMPARE(list->extraSelections().front().cursor.blockNumber(), 2);
    list->setPlainText(QStringLiteral("4K7\n\n4K8\n"));
    QVERIFY(list->extraSelections().isEmpty());
    QCOMPARE(page.Text(QStringLiteral("summary")), QStringLiteral("2 labels on 1 page"));
}

void LabelsPageTest::valuesOutsideFromAndToAreCounted_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("message");
    // 0R lies below 1 Ω and 22M above 10 MΩ, which leaves 4K7 and 1M to be printed.
    QTest::newRow("two out") << "0R\n4K7\n22M\n1M\n"
                             << "2 labels on 1 page"
                             << "2 values of the list lie outside From and To, 1 Ω to 10 MΩ, "
                                "and are left out.";
    // R47 is 0.47 Ω. The comment line is not counted as a value, and the sentence changes to the
    // singular.
    QTest::newRow("one out") << "4K7\n# a comment\nR47\n"
                             << "1 label on 1 page"
                             << "1 value of the list lies outside From and To, 1 Ω to 10 MΩ, "
                                "and is left out.";
    // Both bounds belong to the range: values equal to From and To are kept, and there is no
    // message.
    QTest::newRow("all in") << "1\n10M\n"
                            << "2 labels on 1 page"
                            << "";
}

void LabelsPageTest::valuesOutsideFromAndToAreCounted() {
    QFETCH(QString, list);
    QFETCH(QString, summary);
    QFETCH(QString, message);
    const OpenPage page;
    page.Enter(Inputs{"Values list", "1", "10M", "", "a4-3x7", 0, list});
    QCOMPARE(page.Text(QStringLiteral("summary")), summary);
    QCOMPARE(page.Text(QStringLiteral("message")), message);
}

void LabelsPageTest::saveStartsInTheFolderLastSavedTo() {
    const OpenPage page;
    // Opens the save dialog, notes the folder it starts in and cancels it, so that asking saves
    // nothing.
    const auto offered = [&page] {
        QString folder;
        WhenModal([&folder](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog != nullptr);
            folder = dialog->directory().absolutePath();
            dialog->reject();
        });
        page.Find<QPushButton>(QStringLiteral("savePdf"))->click();
        return folder;
    };
    QCOMPARE(offered(), mHome.Path(QStringLiteral("Documents")));
    QTemporaryDir folder;
    page.SavePdf(folder.filePath(QStringLiteral("first.pdf")));
    QCOMPARE(offered(), QDir(folder.path()).absolutePath());
}

void LabelsPageTest::printToFileStartsInTheFolderLastUsed() {
    const OpenPage page;
    // The file the print dialog offers to print to, and, when `target` is given, the dialog
    // accepted printing to it.
    const auto print = [&page](const QString& target) {
        QString offered;
        WhenModal([&offered, target](QWidget* modal) {
            auto* dialog = qobject_cast<QPrintDialog*>(modal);
            QVERIFY(dialog != nullptr);
            // This name belongs to Qt's own print dialog and not to the page.
            auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            QVERIFY(file != nullptr);
            // Read before the target is written, as the box then holds that instead of the offer.
            offered = file->text();
            if (target.isEmpty()) {
                dialog->reject();
                return;
            }
            file->setText(target);
            dialog->accept();
        });
        page.Find<QPushButton>(QStringLiteral("print"))->click();
        return offered;
    };
    QCOMPARE(print({}), QDir(mHome.Path(QStringLiteral("Documents"))).filePath("labels.pdf"));
    QTemporaryDir folder;
    const QString printed = folder.filePath(QStringLiteral("printed.pdf"));
    print(printed);
    // The page was left at its defaults, whose 85 labels fill five pages. After this print only
    // the folder carries over: the next offer is labels.pdf again, not printed.pdf.
    QCOMPARE(art::ReadPdfSummary(printed).pages, 5);
    // Printing to a file and Save PDF share the folder last used.
    QCOMPARE(print({}), QDir(folder.path()).filePath("labels.pdf"));
    QString saveOffers;
    WhenModal([&saveOffers](QWidget* modal) {
        saveOffers = qobject_cast<QFileDialog*>(modal)->directory().absolutePath();
        static_cast<QDialog*>(modal)->reject();
    });
    page.Find<QPushButton>(QStringLiteral("savePdf"))->click();
    QCOMPARE(saveOffers, QDir(folder.path()).absolutePath());
}

void LabelsPageTest::tabOrderFollowsTheColumns() {
    const OpenPage page;
    page.Enter(Inputs{"Values list", "", "", "", "a4-3x7", 0, "4K7\n1M\n"});
    auto* previous = page.Find<QPushButton>(QStringLiteral("previous"));
    auto* next = page.Find<QPushButton>(QStringLiteral("next"));
    // Two labels fit on one page, so there is no page to turn to. Both buttons are enabled by
    // hand, since a disabled widget cannot take the focus.
    previous->setEnabled(true);
    next->setEnabled(true);
    // The offset box's own line edit stands in the chain behind it.
    QStringList order = TabOrder(page.Find<QWidget>(QStringLiteral("source")), 14, page.page.get());
    // The 14 steps asked for are the 13 names below and that inner line edit.
    order.removeAll(QStringLiteral("qt_spinbox_lineedit"));
    QCOMPARE(order, (QStringList{"source", "from", "to", "bands", "sheet", "offset", "list", "load",
                                 "save", "savePdf", "print", "previous", "next"}));
}

}  // namespace zorvane::workbench

// The class is declared in this .cpp file, so its moc output has to be included here for the test
// slots to be found.
QTEST_MAIN(zorvane::workbench::LabelsPageTest)
#include "labels_page_test.moc"
