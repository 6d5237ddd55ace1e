/*
 * Lays labels out on sheets and writes them as a PDF. WriteLabelSheets checks its arguments, then
 * has SaveOutput open the file and call WritePdf, which sets up the PDF device and hands over to
 * PaintLabelSheets. That function works out the scale and page count and calls PaintLabelPage for
 * each page. Sheet geometry stays in millimetres until a label is about to be painted.
 */
#include "label_sheet_writer.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <stdexcept>

#include "label_painter.h"
#include "saved_output.h"

namespace zorvane::art {

namespace {

constexpr int kPrintDpi = 1200;
constexpr double kMmPerInch = 25.4;

[[nodiscard]] QRectF InDots(const QRectF& mm, double dotsPerMm) {
    return {mm.x() * dotsPerMm, mm.y() * dotsPerMm, mm.width() * dotsPerMm,
            mm.height() * dotsPerMm};
}

[[nodiscard]] bool WritePdf(QIODevice& device, const LabelSheet& sheet,
                            std::span<const LabelContent> labels, int offset, BodyStyle body) {
    QPdfWriter pdf(&device);
    pdf.setResolution(kPrintDpi);
    pdf.setPageSize(QPageSize(sheet.page));
    // With no margins the painter's origin is the corner of the paper, which the sheet's lengths
    // are measured from.
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setTitle(QStringLiteral("Resistor labels"));
    pdf.setCreator(QStringLiteral("Zorvane"));
    return PaintLabelSheets(pdf, sheet, labels, offset, body);
}

}  // namespace

bool PaintLabelSheets(QPagedPaintDevice& device, const LabelSheet& sheet,
                      std::span<const LabelContent> labels, int offset, BodyStyle body) {
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    // The scale comes from the device, so other resolutions work too; at 1200 dpi it is about
    // 47.24 dots per millimetre.
    const double dotsPerMm = device.logicalDpiX() / kMmPerInch;
    const int pages = PagesNeeded(sheet, static_cast<int>(labels.size()), offset);
    for (int page = 0; page < pages; ++page) {
        // A paged device begins on its first page, so a new one is needed only between pages.
        if (page > 0) {
            device.newPage();
        }
        PaintLabelPage(painter, dotsPerMm, sheet, labels, offset, page, body);
    }
    return painter.end();
}

void PaintLabelPage(QPainter& painter, double dotsPerMm, const LabelSheet& sheet,
                    std::span<const LabelContent> labels, int offset, int page, BodyStyle body) {
    const int perPage = sheet.LabelsPerPage();
    for (int slot = page == 0 ? offset : 0; slot < perPage; ++slot) {
        // With 21 places and offset 5, page 0 paints labels 0 to 15 in slots 5 to 20, and page 1
        // starts with label 16.
        const auto at = static_cast<std::size_t>(page * perPage + slot - offset);
        if (at >= labels.size()) {
            return;
        }
        PaintLabel(painter, InDots(sheet.LabelRect(slot), dotsPerMm), kLabelPaddingMm * dotsPerMm,
                   labels[at], body);
    }
}

int PagesNeeded(const LabelSheet& sheet, int labels, int offset) {
    const int perPage = sheet.LabelsPerPage();
    // Division rounded up: with 21 places and offset 5, 16 labels give 41 / 21 = 1 page and 17
    // give 42 / 21 = 2.
    return (offset + labels + perPage - 1) / perPage;
}

void WriteLabelSheets(const QString& path, const LabelSheet& sheet,
                      std::span<const LabelContent> labels, int offset, BodyStyle body) {
    if (labels.empty()) {
        throw std::invalid_argument("There are no values to print labels for.");
    }
    if (offset < 0 || offset >= sheet.LabelsPerPage()) {
        throw std::invalid_argument("The offset must leave at least one label free on the page.");
    }
    SaveOutput(path,
               [&](QIODevice& device) { return WritePdf(device, sheet, labels, offset, body); });
}

}  // namespace zorvane::art
