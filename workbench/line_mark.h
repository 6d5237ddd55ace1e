#pragma once

#include <cstddef>

class QPlainTextEdit;

namespace zorvane::workbench {

// Marks line `line` (from 1) of a list kept on a page, the one its message names, with a light
// red band across the box; 0 takes the mark away.
void MarkLine(QPlainTextEdit* list, std::size_t line);

}  // namespace zorvane::workbench
