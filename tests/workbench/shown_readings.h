#pragma once

#include <QRadioButton>
#include <QStringList>

#include "named_child.h"
#include "reading_rows.h"

namespace zorvane::workbench {

// The reading rows a page shows, as a screen reader names them.
[[nodiscard]] inline QStringList ShownReadings(const QWidget* page) {
    QStringList rows;
    for (int number = 1; number <= ReadingRows::kMostRows; ++number) {
        auto* row =
            NamedChild<QRadioButton>(page, QStringLiteral("reading") + QString::number(number));
        if (!row->isHidden()) {
            rows << row->accessibleName();
        }
    }
    return rows;
}

}  // namespace zorvane::workbench
