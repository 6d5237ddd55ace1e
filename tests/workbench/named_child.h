#pragma once

#include <QString>
#include <QWidget>
#include <QtGlobal>

namespace zorvane::workbench {

// The widget named `name` within `root`. A missing one ends the run naming it, where a null
// pointer would crash without a word.
template <typename Widget>
[[nodiscard]] Widget* NamedChild(const QWidget* root, const QString& name) {
    auto* widget = root->findChild<Widget*>(name);
    if (widget == nullptr) {
        qFatal("no widget %s", qPrintable(name));
    }
    return widget;
}

}  // namespace zorvane::workbench
