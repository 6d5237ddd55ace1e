/*
 * Keeps the mark in the list's extra selections, which lie over the text without changing it and
 * are replaced whole, so one line at most is marked.
 */
#include "line_mark.h"

#include <QPlainTextEdit>
#include <QTextBlock>

namespace zorvane::workbench {

void MarkLine(QPlainTextEdit* list, std::size_t line) {
    QList<QTextEdit::ExtraSelection> marks;
    if (line > 0) {
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(list->document()->findBlockByNumber(static_cast<int>(line) - 1));
        mark.format.setBackground(QColor(255, 205, 205));
        mark.format.setProperty(QTextFormat::FullWidthSelection, true);
        marks << mark;
    }
    list->setExtraSelections(marks);
}

}  // namespace zorvane::workbench
