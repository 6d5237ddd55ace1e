#pragma once

#include <QLabel>

namespace zorvane::workbench {

// A label is laid out as wide as its text's advance, but the glyphs at either end may reach a
// pixel past it (the bar of a "T" to the left, the curve of an "o" to the right), and at a screen
// scale of 2 they are cut off there: a pixel of room on each side keeps them whole.
inline void GiveGlyphsRoom(QLabel* label) {
    label->setContentsMargins(1, 0, 1, 0);
}

}  // namespace zorvane::workbench
