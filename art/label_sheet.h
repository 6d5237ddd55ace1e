#pragma once

#include <QPageSize>
#include <QRectF>
#include <optional>
#include <span>
#include <string_view>

namespace zorvane::art {

// A sheet of sticky labels as its maker cuts it; every length in millimetres from the top left
// corner of the page.
struct LabelSheet {
    std::string_view name;
    QPageSize::PageSizeId page;
    int columns;
    int rows;
    double labelWidth;
    double labelHeight;
    double left;
    double top;
    double columnPitch;
    double rowPitch;

    [[nodiscard]] int LabelsPerPage() const { return columns * rows; }

    // The label in place `slot` of a page, counted row by row from the top left, in millimetres.
    [[nodiscard]] QRectF LabelRect(int slot) const;
};

// The sheets labels can be printed on: "a4-3x7", "a4-3x8" and "letter-3x10".
[[nodiscard]] std::span<const LabelSheet> LabelSheets();

[[nodiscard]] std::optional<LabelSheet> LabelSheetNamed(std::string_view name);

}  // namespace zorvane::art
