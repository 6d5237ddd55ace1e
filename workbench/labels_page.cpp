/*
 * Turns a resistor series or a typed list into drawer labels, previews them page by page and
 * writes them to a PDF or a printer. Any change of an input runs InputsChanged, which stores the
 * inputs, makes the labels afresh into mLabels and ends in ShowPage. Preview, PDF and print all
 * take their labels from mLabels and the sheet and offset from the fields, so they show the same
 * result. Refusals and errors appear in one message label, which the next change of an input
 * clears.
 */
#include "labels_page.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <stdexcept>

#include "code_refused.h"
#include "drawer_labels.h"
#include "label_preview.h"
#include "label_sheet_writer.h"
#include "letter_notation.h"
#include "line_mark.h"
#include "list_files.h"
#include "page_texts.h"
#include "painted_icon.h"
#include "resistance_reading.h"
#include "start_folder.h"

namespace zorvane::workbench {

namespace {

// Names under which the inputs are stored; a renamed key no longer finds what was saved before.
const QString kSourceKey = QStringLiteral("source");
const QString kFromKey = QStringLiteral("from");
const QString kToKey = QStringLiteral("to");
const QString kValuesKey = QStringLiteral("values");
const QString kBandsKey = QStringLiteral("bands");
const QString kSheetKey = QStringLiteral("sheet");
const QString kOffsetKey = QStringLiteral("offset");
// The folder labels were last saved or printed to as PDF.
const QString kPdfFolderKey = QStringLiteral("pdfFolder");
const QString kPdfName = QStringLiteral("labels.pdf");

// The choice of values that stands for the list kept on the page, after the series.
// Stored in the settings in English, whatever the language shown.
const QString kValuesList = QStringLiteral("Values list");
// Kept as the item's data where a series keeps its ESeries number, so it must differ from each of
// those.
constexpr int kListChoice = -1;
// Bands as the series or the value asks, as `labels` gives them without --bands.
constexpr int kOwnBands = 0;

[[nodiscard]] QString Latin1(std::string_view text) {
    // The length is passed along because a string_view need not end in a zero byte.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// "85 labels on 5 pages", "1 label on 1 page".
[[nodiscard]] QString Summary(std::size_t labels, int pages) {
    // The offset stays on the first sheet, so a single label needs one page and `pages` is not
    // looked at.
    if (labels == 1) {
        return LabelsPage::tr("1 label on 1 page");
    }
    return pages == 1 ? LabelsPage::tr("%1 labels on 1 page").arg(labels)
                      : LabelsPage::tr("%1 labels on %2 pages").arg(labels).arg(pages);
}

// Why the labels are fewer than the values listed: "2 values of the list lie outside From and
// To, 1 Ω to 10 MΩ, and are left out."
[[nodiscard]] QString LeftOutSentence(const DrawerLabelRun& run) {
    const QString first = Text(SpokenValue(run.first));
    const QString last = Text(SpokenValue(run.last));
    if (run.leftOut == 1) {
        return LabelsPage::tr(
                   "1 value of the list lies outside From and To, %1 to %2, and is left out.")
            .arg(first, last);
    }
    return LabelsPage::tr(
               "%1 values of the list lie outside From and To, %2 to %3, and are left out.")
        .arg(QString::number(run.leftOut), first, last);
}

// A bound typed into --from or --to's field; nothing when the field is empty.
[[nodiscard]] std::optional<Milliohms> Bound(const QLineEdit* field) {
    if (field->text().trimmed().isEmpty()) {
        return std::nullopt;
    }
    return ResistanceFromText(field->text().toStdString());
}

}  // namespace

LabelsPage::LabelsPage(QSettings& settings, const QString& group) : WorkbenchPage(settings, group) {
    mSource = new QComboBox(this);
    mSource->setObjectName(QStringLiteral("source"));
    // The name is both what is shown and what is stored, while the number in the item's data is
    // what InputsChanged casts back to a series.
    for (const ESeries series : kAllESeries) {
        mSource->addItem(Latin1(SeriesName(series)), static_cast<int>(series));
    }
    mSource->addItem(tr("Values list"), kListChoice);
    mFrom = new QLineEdit(this);
    mFrom->setObjectName(QStringLiteral("from"));
    mTo = new QLineEdit(this);
    mTo->setObjectName(QStringLiteral("to"));
    mBands = new QComboBox(this);
    mBands->setObjectName(QStringLiteral("bands"));
    mBands->addItem(tr("Auto"), kOwnBands);
    mBands->addItem(QStringLiteral("4"), 4);
    mBands->addItem(QStringLiteral("5"), 5);
    mSheet = new QComboBox(this);
    mSheet->setObjectName(QStringLiteral("sheet"));
    // Sheet() looks a sheet up by its position here, so the items must keep the order of
    // LabelSheets().
    for (const art::LabelSheet& sheet : art::LabelSheets()) {
        mSheet->addItem(Latin1(sheet.name));
    }
    mOffset = new QSpinBox(this);
    mOffset->setObjectName(QStringLiteral("offset"));

    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->addRow(Caption(tr("&Values"), mSource), mSource);
    form->addRow(Caption(tr("&From"), mFrom), mFrom);
    form->addRow(Caption(tr("&To"), mTo), mTo);
    form->addRow(Caption(tr("&Bands"), mBands), mBands);
    form->addRow(Caption(tr("S&heet"), mSheet), mSheet);
    form->addRow(Caption(tr("&Offset"), mOffset), mOffset);

    // The list and its buttons share one box so that InputsChanged can hide them together when a
    // series is chosen.
    mValuesBox = new QWidget(this);
    mValues = new QPlainTextEdit(mValuesBox);
    mValues->setObjectName(QStringLiteral("list"));
    mValues->setPlaceholderText(tr("One value a line: 4K7, 4.7k or 4700 # a comment"));
    // Tab moves on to the next field instead of typing a tab into the list, which keeps the page
    // usable by keyboard.
    mValues->setTabChangesFocus(true);
    auto* load = new QPushButton(tr("&Load..."), mValuesBox);
    load->setObjectName(QStringLiteral("load"));
    auto* save = new QPushButton(tr("Sa&ve..."), mValuesBox);
    save->setObjectName(QStringLiteral("save"));
    auto* listButtons = new QVBoxLayout;
    listButtons->addWidget(load);
    listButtons->addWidget(save);
    listButtons->addStretch();
    auto* listGrid = new QGridLayout(mValuesBox);
    listGrid->setContentsMargins(0, 0, 0, 0);
    listGrid->addWidget(Caption(tr("Values &list"), mValues), 0, 0, 1, 2);
    listGrid->addWidget(mValues, 1, 0);
    listGrid->addLayout(listButtons, 1, 1);

    mSummary = new QLabel(this);
    mSummary->setObjectName(QStringLiteral("summary"));
    mMessage = new QLabel(this);
    mMessage->setObjectName(QStringLiteral("message"));
    mMessage->setWordWrap(true);
    mPreview = new LabelPreview(this);
    mPreview->setObjectName(QStringLiteral("preview"));
    mPrevious = new QPushButton(tr("&Previous"), this);
    mPrevious->setObjectName(QStringLiteral("previous"));
    mNext = new QPushButton(tr("&Next"), this);
    mNext->setObjectName(QStringLiteral("next"));
    mPageNumber = new QLabel(this);
    mPageNumber->setObjectName(QStringLiteral("pageNumber"));
    mSavePdf = new QPushButton(tr("Save P&DF..."), this);
    mSavePdf->setObjectName(QStringLiteral("savePdf"));
    mPrint = new QPushButton(tr("P&rint..."), this);
    mPrint->setObjectName(QStringLiteral("print"));
    auto* navigation = new QHBoxLayout;
    navigation->addWidget(mPrevious);
    navigation->addWidget(mPageNumber);
    navigation->addWidget(mNext);
    navigation->addStretch();
    // What is done with all the pages stands with the inputs, which leaves the preview's column
    // narrow enough for a small window.
    auto* output = new QHBoxLayout;
    output->addWidget(mSavePdf);
    output->addWidget(mPrint);
    output->addStretch();
    auto* inputs = new QVBoxLayout;
    inputs->addLayout(form);
    inputs->addWidget(mValuesBox);
    inputs->addLayout(output);
    inputs->addStretch();
    auto* pages = new QVBoxLayout;
    pages->addWidget(mSummary);
    pages->addWidget(mMessage);
    pages->addWidget(mPreview, 1);
    pages->addLayout(navigation);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(inputs);
    layout->addLayout(pages, 1);

    // Stored inputs are put back before the signals are connected. The other way round, the first
    // setter would run InputsChanged, which stores all the fields, and the ones not yet filled
    // would overwrite their saved values.
    const QString source = Stored(kSourceKey, QStringLiteral("E12")).toString();
    // The list choice is found by its data because its shown text is translated and the stored one
    // is not. A name that is no longer offered gives -1, which becomes the first entry.
    mSource->setCurrentIndex(std::max(
        0, source == kValuesList ? mSource->findData(kListChoice) : mSource->findText(source)));
    mFrom->setText(Stored(kFromKey, QStringLiteral("1")).toString());
    mTo->setText(Stored(kToKey, QStringLiteral("10M")).toString());
    mValues->setPlainText(Stored(kValuesKey, QString()).toString());
    mBands->setCurrentIndex(std::max(0, mBands->findData(Stored(kBandsKey, kOwnBands).toInt())));
    mSheet->setCurrentIndex(std::max(0, mSheet->findText(Stored(kSheetKey, {}).toString())));
    // The sheet has to be chosen by now and the maximum set before the value, since a spin box
    // cuts a value to its range: with 24 labels on a page, a stored offset of 30 becomes 23.
    mOffset->setMaximum(Sheet().LabelsPerPage() - 1);
    mOffset->setValue(Stored(kOffsetKey, 0).toInt());

    connect(mSource, &QComboBox::currentIndexChanged, this, &LabelsPage::InputsChanged);
    connect(mFrom, &QLineEdit::textChanged, this, &LabelsPage::InputsChanged);
    connect(mTo, &QLineEdit::textChanged, this, &LabelsPage::InputsChanged);
    connect(mValues, &QPlainTextEdit::textChanged, this, &LabelsPage::InputsChanged);
    connect(mBands, &QComboBox::currentIndexChanged, this, &LabelsPage::InputsChanged);
    connect(mSheet, &QComboBox::currentIndexChanged, this, &LabelsPage::InputsChanged);
    connect(mOffset, &QSpinBox::valueChanged, this, &LabelsPage::InputsChanged);
    connect(load, &QPushButton::clicked, this, &LabelsPage::LoadValues);
    connect(save, &QPushButton::clicked, this, &LabelsPage::SaveValues);
    connect(mPrevious, &QPushButton::clicked, this, [this] { ShowPage(mPage - 1); });
    connect(mNext, &QPushButton::clicked, this, [this] { ShowPage(mPage + 1); });
    connect(mSavePdf, &QPushButton::clicked, this, &LabelsPage::SavePdf);
    connect(mPrint, &QPushButton::clicked, this, &LabelsPage::Print);
    // Tab follows the columns: the inputs and what is done with the pages, then the preview's.
    setTabOrder(save, mSavePdf);
    setTabOrder(mSavePdf, mPrint);
    // No signal has reached the page so far, so this first run makes the labels, fills the preview
    // and sets the state of the buttons.
    InputsChanged();
}

art::LabelSheet LabelsPage::Sheet() const {
    // A combo box without a selection has index -1, which is taken as the first sheet.
    return art::LabelSheets()[static_cast<std::size_t>(std::max(0, mSheet->currentIndex()))];
}

int LabelsPage::PageCount() const {
    // Zero pages is what ShowPage takes as the sign to empty the preview.
    return mLabels.empty()
               ? 0
               : art::PagesNeeded(Sheet(), static_cast<int>(mLabels.size()), mOffset->value());
}

// Runs in full at each change, even for one typed character. The labels are dropped before new
// ones are made, so refused input leaves an empty preview and disabled buttons instead of labels
// that no longer match the fields.
void LabelsPage::InputsChanged() {
    const int source = mSource->currentData().toInt();
    const bool fromList = source == kListChoice;
    // The offset's range follows the sheet: a place on its first page.
    mOffset->setMaximum(Sheet().LabelsPerPage() - 1);
    // If the new maximum cut the offset, valueChanged has already run this method once from inside
    // the call above; this run then repeats the work with the same fields. Texts are stored as
    // typed, even when they turn out not to read.
    Store(kSourceKey, fromList ? kValuesList : mSource->currentText());
    Store(kFromKey, mFrom->text());
    Store(kToKey, mTo->text());
    Store(kValuesKey, mValues->toPlainText());
    Store(kBandsKey, mBands->currentData().toInt());
    Store(kSheetKey, mSheet->currentText());
    Store(kOffsetKey, mOffset->value());
    mValuesBox->setVisible(fromList);
    mMessage->clear();
    mLabels.clear();
    DrawerLabelRequest request;
    if (fromList) {
        request.list = mValues->toPlainText().toStdString();
        request.listName = "Values list";
    } else {
        request.series = static_cast<ESeries>(source);
    }
    // Auto leaves `bands` unset; only 4 or 5 is passed on.
    if (const int bands = mBands->currentData().toInt(); bands != kOwnBands) {
        request.bands = bands;
    }
    MarkLine(mValues, 0);
    try {
        // The bounds are read inside the try so that a refused one ends in a message like any
        // other refusal. From comes first, so if both are refused only its reason is shown.
        request.from = Bound(mFrom);
        request.to = Bound(mTo);
        const DrawerLabelRun run = DrawerLabels(request);
        mLabels = run.labels;
        // This is a note and not a refusal: the labels that were made stay on the page with it.
        if (run.leftOut > 0) {
            mMessage->setText(LeftOutSentence(run));
        }
    } catch (const CodeRefused& refused) {
        mMessage->setText(Text(refused.what()));
    } catch (const DrawerLabelsRefused& refused) {
        mMessage->setText(Text(refused.what()));
        // The refusal carries the line of the list it is about, so the user can find it there.
        MarkLine(mValues, refused.Line());
    }
    const int pages = PageCount();
    mSummary->setText(mLabels.empty() ? QString() : Summary(mLabels.size(), pages));
    mSavePdf->setEnabled(!mLabels.empty());
    mPrint->setEnabled(!mLabels.empty());
    // Stays on the page being viewed while it still exists: from the fifth page, with only three
    // left, it goes to the third, index 2.
    ShowPage(std::min(mPage, std::max(0, pages - 1)));
}

// Takes a page counted from 0 and brings it into range, so callers may pass mPage - 1 or mPage + 1
// unchecked. Without pages mPage falls back to 0 and both buttons are disabled. On the last of
// three pages mPage is 2: the text says "Page 3 of 3", and Next is off because 3 < 3 fails.
void LabelsPage::ShowPage(int page) {
    const int pages = PageCount();
    mPage = std::clamp(page, 0, std::max(0, pages - 1));
    if (pages == 0) {
        mPreview->Clear();
        mPageNumber->clear();
    } else {
        mPreview->Show(Sheet(), mLabels, mOffset->value(), mPage);
        mPageNumber->setText(tr("Page %1 of %2").arg(mPage + 1).arg(pages));
    }
    mPrevious->setEnabled(mPage > 0);
    mNext->setEnabled(mPage + 1 < pages);
}

void LabelsPage::LoadValues() {
    const ListFileResult loaded =
        LoadListFile(this, Settings(), Key(QStringLiteral("listFolder")), tr("Load Values List"));
    if (loaded.done) {
        mValues->setPlainText(loaded.text);
    }
    // Shown after the text is set, because a changed text runs InputsChanged, which clears the
    // message.
    if (!loaded.error.isEmpty()) {
        mMessage->setText(loaded.error);
    }
}

void LabelsPage::SaveValues() {
    // Uses the same folder key as loading, so both dialogs share one remembered folder.
    const ListFileResult saved =
        SaveListFile(this, Settings(), Key(QStringLiteral("listFolder")), tr("Save Values List"),
                     QStringLiteral("values.txt"), mValues->toPlainText());
    if (!saved.error.isEmpty()) {
        mMessage->setText(saved.error);
    }
}

// Where both the save dialog and printing to a file begin. It is read from the settings at each
// call, so a folder stored by one is offered by the other.
QString LabelsPage::PdfFolder() const {
    return StartFolder(Stored(kPdfFolderKey, QString()).toString(),
                       QStandardPaths::DocumentsLocation);
}

void LabelsPage::SavePdf() {
    QString path = QFileDialog::getSaveFileName(
        this, tr("Save Labels"), QDir(PdfFolder()).filePath(kPdfName), tr("PDF files (*.pdf)"));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty()) {
        return;
    }
    // A name typed without the ending gets it: "drawers" becomes "drawers.pdf", while
    // "Drawers.PDF" is kept.
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        path += QStringLiteral(".pdf");
    }
    try {
        art::WriteLabelSheets(path, Sheet(), mLabels, mOffset->value(), art::BodyStyle::Neutral);
        // Reached only when the writer did not throw, so a failed save leaves the remembered
        // folder as it was.
        Store(kPdfFolderKey, QFileInfo(path).absolutePath());
    } catch (const std::exception& error) {
        mMessage->setText(Text(error.what()));
    }
}

// Sets the page up again after the dialog, where the user may have picked another paper size or
// orientation; the label places hold only for the sheet's own page, upright.
void LabelsPage::PrintOn(QPrinter& printer) {
    const art::LabelSheet sheet = Sheet();
    printer.setPageSize(QPageSize(sheet.page));
    printer.setPageOrientation(QPageLayout::Portrait);
    // The sheet's places are measured from the paper's corner: no margin may move them.
    printer.setFullPage(true);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    if (!art::PaintLabelSheets(printer, sheet, mLabels, mOffset->value(),
                               art::BodyStyle::Neutral)) {
        mMessage->setText(tr("The printer could not be started."));
    }
}

// Gives the printer the sheet's page before the dialog opens, so the dialog starts from the right
// paper, and leaves the final setup and the painting to PrintOn.
void LabelsPage::Print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(Sheet().page));
    printer.setFullPage(true);
    // Printing to a file offers the folder labels were last written to; a printer, where there
    // is one, stays the first choice.
    printer.setOutputFileName(QDir(PdfFolder()).filePath(kPdfName));
    // A file name ending in .pdf switches QPrinter to PDF output, so the native format must be set
    // after the name; before it, the setting would be lost.
    printer.setOutputFormat(QPrinter::NativeFormat);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Print Labels"));
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    PrintOn(printer);
    // Only output to a PDF file changes the remembered folder; paper has none.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        Store(kPdfFolderKey, QFileInfo(printer.outputFileName()).absolutePath());
    }
}

QIcon LabelsPage::Icon() {
    return PaintedIcon([](QPainter& painter, const QRectF& square) {
        // The icon is laid out on a grid of 16 units, so it scales to any square it is asked for.
        const double unit = square.width() / 16.0;
        painter.setPen(QPen(QColor(120, 120, 128), unit / 2));
        painter.setBrush(Qt::white);
        painter.drawRect(square.adjusted(2 * unit, unit, -2 * unit, -unit));
        painter.setBrush(QColor(214, 190, 150));
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 2; ++column) {
                // Two columns start at 3.5 and 8.25 units and three rows at 2.5, 6.3 and 10.1, so
                // the last sticker ends at 12.25 across and 13.1 down, inside the paper's edges at
                // 14 and 15.
                painter.drawRoundedRect(
                    QRectF(square.left() + (3.5 + column * 4.75) * unit,
                           square.top() + (2.5 + row * 3.8) * unit, 4 * unit, 3 * unit),
                    unit / 2, unit / 2);
            }
        }
    });
}

}  // namespace zorvane::workbench
