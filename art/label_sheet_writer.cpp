#include "label_sheet_writer.h"

#include <QPainter>
#include <QPdfWriter>
#include <stdexcept>

#include "label_painter.h"
#include "saved_output.h"

namespace zorvane::art {

namespace {

constexpr int kPrintDpi = 1200;
constexpr double kDotsPerMm = kPrintDpi / 25.4;

[[nodiscard]] QRectF InDots(const QRectF& mm) {
    return {mm.x() * kDotsPerMm, mm.y() * kDotsPerMm, mm.width() * kDotsPerMm,
            mm.height() * kDotsPerMm};
}

[[nodiscard]] bool WritePdf(QIODevice& device, const LabelSheet& sheet,
                            std::span<const LabelContent> labels, int offset, BodyStyle body) {
    QPdfWriter pdf(&device);
    pdf.setResolution(kPrintDpi);
    pdf.setPageSize(QPageSize(sheet.page));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setTitle(QStringLiteral("Resistor labels"));
    pdf.setCreator(QStringLiteral("Zorvane"));
    QPainter painter;
    if (!painter.begin(&pdf)) {
        return false;
    }
    int slot = offset;
    for (const LabelContent& label : labels) {
        if (slot == sheet.LabelsPerPage()) {
            pdf.newPage();
            slot = 0;
        }
        PaintLabel(painter, InDots(sheet.LabelRect(slot)), kLabelPaddingMm * kDotsPerMm, label,
                   body);
        ++slot;
    }
    return painter.end();
}

}  // namespace

int PagesNeeded(const LabelSheet& sheet, int labels, int offset) {
    const int perPage = sheet.LabelsPerPage();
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
