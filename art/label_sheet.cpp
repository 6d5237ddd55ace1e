/*
 * Keeps a fixed table of label sheets and turns a slot number into a rectangle on the page. A
 * caller picks a sheet from the table or by exact name, and the geometry stored in it is all that
 * LabelRect needs.
 */
#include "label_sheet.h"

#include <algorithm>
#include <array>

namespace zorvane::art {

namespace {

constexpr std::array kSheets{
    LabelSheet{.name = "a4-3x7",
               .page = QPageSize::A4,
               .columns = 3,
               .rows = 7,
               .labelWidth = 63.5,
               .labelHeight = 38.1,
               .left = 7.2,
               .top = 15.15,
               .columnPitch = 66.04,
               .rowPitch = 38.1},
    LabelSheet{.name = "a4-3x8",
               .page = QPageSize::A4,
               .columns = 3,
               .rows = 8,
               .labelWidth = 70.0,
               .labelHeight = 37.0,
               .left = 0.0,
               .top = 0.0,
               .columnPitch = 70.0,
               .rowPitch = 37.0},
    LabelSheet{.name = "letter-3x10",
               .page = QPageSize::Letter,
               .columns = 3,
               .rows = 10,
               .labelWidth = 66.7,
               .labelHeight = 25.4,
               .left = 4.8,
               .top = 12.7,
               .columnPitch = 69.85,
               .rowPitch = 25.4},
};

}  // namespace

QRectF LabelSheet::LabelRect(int slot) const {
    // Slots run along a row before moving down. On "a4-3x7", slot 4 is column 1, row 1, so x is
    // 7.2 + 66.04 = 73.24 and y is 15.15 + 38.1 = 53.25. The slot is not checked against the page.
    const int column = slot % columns;
    const int row = slot / columns;
    return {left + column * columnPitch, top + row * rowPitch, labelWidth, labelHeight};
}

std::span<const LabelSheet> LabelSheets() {
    return kSheets;
}

std::optional<LabelSheet> LabelSheetNamed(std::string_view name) {
    const auto* found =
        std::find_if(kSheets.begin(), kSheets.end(),
                     [name](const LabelSheet& sheet) { return sheet.name == name; });
    if (found == kSheets.end()) {
        return std::nullopt;
    }
    // The copy's name still views a string literal, so it stays valid for the whole run.
    return *found;
}

}  // namespace zorvane::art
