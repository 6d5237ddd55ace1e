#pragma once

#include <QAccessible>
#include <QComboBox>
#include <QString>
#include <QWidget>

namespace zorvane::workbench {

// What a screen reader announces an input by. That is its accessible name, except for a combo
// box: on Linux its name is its current choice, and its label reaches the reader as the label
// it is labelled by.
[[nodiscard]] inline QString AnnouncedLabel(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    if (accessible == nullptr) {
        return {};
    }
    if (qobject_cast<QComboBox*>(widget) == nullptr) {
        return accessible->text(QAccessible::Name);
    }
    const auto labels = accessible->relations(QAccessible::Label);
    return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
}

}  // namespace zorvane::workbench
