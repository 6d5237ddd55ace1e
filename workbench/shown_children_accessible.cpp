/*
 * Gives page widgets an accessible interface whose children are counted, fetched and searched in
 * one freshly built list of visible child widgets. Once the factory is installed, Qt calls it when
 * an object needs an interface, and it answers for pages and band rows.
 */
#include "shown_children_accessible.h"

#include "band_rows.h"
#include "workbench_page.h"

namespace zorvane::workbench {

namespace {

QAccessibleInterface* ForShownChildrenContainers(const QString& /*className*/, QObject* object) {
    // The cast matches subclasses too, so a new page needs no entry here.
    if (qobject_cast<WorkbenchPage*>(object) != nullptr ||
        qobject_cast<BandRows*>(object) != nullptr) {
        return new ShownChildrenAccessible(static_cast<QWidget*>(object));
    }
    // Null leaves the object to Qt's other factories.
    return nullptr;
}

}  // namespace

ShownChildrenAccessible::ShownChildrenAccessible(QWidget* widget)
    : QAccessibleWidget(widget, QAccessible::Client) {}

// Built anew at each call, since rows come and go and an index must fit what shows now.
QList<QWidget*> ShownChildrenAccessible::ShownChildren() const {
    QList<QWidget*> shown;
    if (!widget()->isVisible()) {
        return shown;
    }
    for (QObject* object : widget()->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child != nullptr && !child->isWindow() && child->isVisible()) {
            shown.append(child);
        }
    }
    return shown;
}

int ShownChildrenAccessible::childCount() const {
    return static_cast<int>(ShownChildren().size());
}

QAccessibleInterface* ShownChildrenAccessible::child(int index) const {
    const QList<QWidget*> shown = ShownChildren();
    if (index < 0 || index >= shown.size()) {
        return nullptr;
    }
    return QAccessible::queryAccessibleInterface(shown.at(index));
}

int ShownChildrenAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child == nullptr) {
        return -1;
    }
    // An object that is no widget casts to null, which is not in the list and gives -1.
    return static_cast<int>(ShownChildren().indexOf(qobject_cast<QWidget*>(child->object())));
}

void InstallShownChildrenAccessible() {
    static const bool installed = [] {
        QAccessible::installFactory(&ForShownChildrenContainers);
        return true;
    }();
    static_cast<void>(installed);
}

}  // namespace zorvane::workbench
