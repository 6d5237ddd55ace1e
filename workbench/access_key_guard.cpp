/*
 * One object serves as event filter for many widgets and ends key presses that would type a
 * character with Alt.
 */
#include "access_key_guard.h"

#include <QKeyEvent>
#include <QWidget>

namespace zorvane::workbench {

AccessKeyGuard::AccessKeyGuard(QObject* parent) : QObject(parent) {}

// Covers the descendants that exist now, not root itself, so call it once the widgets are built.
void AccessKeyGuard::Guard(const QWidget* root) {
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (widget->focusPolicy() != Qt::NoFocus) {
            widget->installEventFilter(this);
        }
    }
}

bool AccessKeyGuard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        const Qt::KeyboardModifiers held = key->modifiers();
        const bool altAlone =
            (held & Qt::AltModifier) != 0 && (held & (Qt::ControlModifier | Qt::MetaModifier)) == 0;
        // Alt presses without printable text, such as Alt+Left, still reach the widget.
        if (altAlone && !key->text().isEmpty() && key->text().front().isPrint()) {
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zorvane::workbench
