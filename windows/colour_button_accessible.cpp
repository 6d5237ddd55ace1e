/*
 * Describes a ColourButton to QAccessible as a button. ColourButton installs Create as a factory;
 * from then on the wrapper keeps no state of its own, reading IsDown() and passing the press
 * action to Click().
 */
#include "colour_button_accessible.h"

#include "colour_button.h"

namespace zorvane {

ColourButtonAccessible::ColourButtonAccessible(ColourButton* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

QAccessibleInterface* ColourButtonAccessible::Create(const QString& className, QObject* object) {
    // Qt also asks factories about base class names, so one that doesn't match must yield nullptr
    // to let the search go on.
    if (className != QLatin1String(ColourButton::staticMetaObject.className())) {
        return nullptr;
    }
    auto* button = qobject_cast<ColourButton*>(object);
    return button == nullptr ? nullptr : new ColourButtonAccessible(button);
}

ColourButton* ColourButtonAccessible::Button() const {
    return static_cast<ColourButton*>(widget());
}

QAccessible::State ColourButtonAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = Button()->IsDown();
    return state;
}

QStringList ColourButtonAccessible::actionNames() const {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void ColourButtonAccessible::doAction(const QString& actionName) {
    if (actionName == pressAction()) {
        // Click() itself checks isEnabled(), so pressing a disabled button emits nothing.
        Button()->Click();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QStringList ColourButtonAccessible::keyBindingsForAction(const QString& actionName) const {
    if (actionName == pressAction()) {
        return {QStringLiteral("Space")};
    }
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

}  // namespace zorvane
