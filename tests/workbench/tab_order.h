#pragma once

#include <QRadioButton>
#include <QStringList>
#include <QWidget>

namespace zorvane::workbench {

// The names of the widgets Tab reaches from `start` on, `count` of them counting `start`: only
// enabled widgets shown in `within` that take the focus by Tab, and of a group of radio buttons
// the checked one only, as Tab moves.
[[nodiscard]] inline QStringList TabOrder(QWidget* start, qsizetype count, const QWidget* within) {
    QStringList order = {start->objectName()};
    QWidget* widget = start;
    while (order.size() < count) {
        widget = widget->nextInFocusChain();
        const bool reachable = (widget->focusPolicy() & Qt::TabFocus) != 0 &&
                               widget->isVisibleTo(within) && widget->isEnabled();
        const auto* radio = qobject_cast<QRadioButton*>(widget);
        if (reachable && (radio == nullptr || radio->isChecked())) {
            order.append(widget->objectName());
        }
    }
    return order;
}

}  // namespace zorvane::workbench
