#include "workbench_page.h"

#include <QLabel>
#include <QSettings>

namespace zorvane::workbench {

WorkbenchPage::WorkbenchPage(QSettings& settings, QString group)
    : mSettings(settings), mGroup(std::move(group)) {}

QString WorkbenchPage::Key(const QString& key) const {
    return mGroup + QLatin1Char('/') + key;
}

QVariant WorkbenchPage::Stored(const QString& key, const QVariant& fallback) const {
    return mSettings.value(Key(key), fallback);
}

void WorkbenchPage::Store(const QString& key, const QVariant& value) {
    mSettings.setValue(Key(key), value);
}

QLabel* WorkbenchPage::Caption(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, buddy->parentWidget());
    label->setBuddy(buddy);
    return label;
}

}  // namespace zorvane::workbench
