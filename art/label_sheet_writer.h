#pragma once

#include <QString>
#include <span>

#include "body_style.h"
#include "label_content.h"
#include "label_sheet.h"

namespace zorvane::art {

// Pages a run of `labels` labels needs when the first `offset` places of the first page are
// already used.
[[nodiscard]] int PagesNeeded(const LabelSheet& sheet, int labels, int offset);

// Writes a PDF of label sheets to `path`: the labels in the order given, row by row, starting at
// place `offset` of the first page (the places before it are left blank, for a sheet that was
// used in part). Throws std::invalid_argument for no labels or an offset outside the first
// page, std::runtime_error when the file cannot be written; then no file is left behind.
void WriteLabelSheets(const QString& path, const LabelSheet& sheet,
                      std::span<const LabelContent> labels, int offset, BodyStyle body);

}  // namespace zorvane::art
