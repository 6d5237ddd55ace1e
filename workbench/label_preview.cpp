/*
 * Draws one page of labels in the middle of the widget, as large as fits. Show and Clear replace
 * the kept sheet and labels and ask for a repaint; an unset sheet means there is nothing to draw.
 * Scale and paper position are worked out from the current size at each paint, so a resize needs
 * no code of its own.
 */
#include "label_preview.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "label_sheet_writer.h"

namespace zorvane::workbench {

namespace {

// Pixels kept free on each side of the paper, which also leaves room for its frame.
constexpr int kMargin = 6;

}  // namespace

LabelPreview::LabelPreview(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(tr("Page preview"));
}

void LabelPreview::Show(const art::LabelSheet& sheet, std::vector<art::LabelContent> labels,
                        int offset, int page) {
    mSheet = sheet;
    mLabels = std::move(labels);
    mOffset = offset;
    // Counted from 0 and not checked here; the caller keeps it in range.
    mPage = page;
    update();
}

void LabelPreview::Clear() {
    mSheet.reset();
    mLabels.clear();
    update();
}

QSize LabelPreview::sizeHint() const {
    return {300, 420};
}

double LabelPreview::PixelsPerMm() const {
    if (!mSheet) {
        return 0;
    }
    const QSizeF paper = QPageSize(mSheet->page).size(QPageSize::Millimeter);
    // The smaller scale lets both sides fit: for A4 in 300 by 420 pixels, min(288 / 210, 408 /
    // 297) is about 1.37.
    return std::min((width() - 2 * kMargin) / paper.width(),
                    (height() - 2 * kMargin) / paper.height());
}

QRectF LabelPreview::PaperRect() const {
    if (!mSheet) {
        return {};
    }
    const QSizeF paper = QPageSize(mSheet->page).size(QPageSize::Millimeter) * PixelsPerMm();
    // On whole pixels, so the frame around the paper stays off it.
    return {std::round((width() - paper.width()) / 2.0),
            std::round((height() - paper.height()) / 2.0), paper.width(), paper.height()};
}

void LabelPreview::paintEvent(QPaintEvent* /*event*/) {
    if (!mSheet) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF paper = PaperRect();
    const double scale = PixelsPerMm();
    // The white paper covers all of this but a rim one pixel wide, which is the frame.
    painter.fillRect(paper.adjusted(-1, -1, 1, 1), QColor(120, 120, 120));
    painter.fillRect(paper, Qt::white);
    // Label places are measured from the paper's corner, so that becomes the origin.
    painter.translate(paper.topLeft());
    // The sticker outlines show where the sheet is cut; the PDF does not print them.
    painter.setPen(QPen(QColor(226, 226, 232), 1));
    for (int slot = 0; slot < mSheet->LabelsPerPage(); ++slot) {
        const QRectF label = mSheet->LabelRect(slot);
        painter.drawRoundedRect(QRectF(label.topLeft() * scale, label.size() * scale), 3, 3);
    }
    art::PaintLabelPage(painter, scale, *mSheet, mLabels, mOffset, mPage, art::BodyStyle::Neutral);
}

}  // namespace zorvane::workbench
