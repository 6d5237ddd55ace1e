#pragma once

#include <QString>
#include <span>

#include "body_style.h"
#include "label_content.h"
#include "label_sheet.h"

class QPagedPaintDevice;
class QPainter;

namespace zorvane::art {

// Pages a run of `labels` labels needs when the first `offset` places of the first page are
// already used.
[[nodiscard]] int PagesNeeded(const LabelSheet& sheet, int labels, int offset);

// Paints the labels onto the pages of `device`, a PDF writer or a printer set to the sheet's
// paper with no margins, at the device's own resolution, as WriteLabelSheets places them; false
// when painting cannot start.
bool PaintLabelSheets(QPagedPaintDevice& device, const LabelSheet& sheet,
                      std::span<const LabelContent> labels, int offset, BodyStyle body);

// Paints page `page` (from 0) of the labels into `painter`, whose units are `dotsPerMm` to the
// millimetre from the page's top left corner.
void PaintLabelPage(QPainter& painter, double dotsPerMm, const LabelSheet& sheet,
                    std::span<const LabelContent> labels, int offset, int page, BodyStyle body);

// Writes a PDF of label sheets to `path`: the labels in the order given, row by row, starting at
// place `offset` of the first page (the places before it are left blank, for a sheet that was
// used in part). Throws std::invalid_argument for no labels or an offset outside the first
// page, std::runtime_error when the file cannot be written; then no file is left behind.
void WriteLabelSheets(const QString& path, const LabelSheet& sheet,
                      std::span<const LabelContent> labels, int offset, BodyStyle body);

}  // namespace zorvane::art
