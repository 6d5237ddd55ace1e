#include "workbench_page.h"

#include <QLabel>
#include <QSettings>

namespace zorvane::workbench {

WorkbenchPage::WorkbenchPage(QSettings& settings, QString group)
    : mSettings(settings), mGroup(std::move(group)) {}

QVariant WorkbenchPage::Stored(const QString& key, const QVariant& fallback) const {
    return mSettings.value(mGroup + QLatin1Char('/') + key, fallback);
}

void WorkbenchPage::Store(const QString& key, const QVariant& value) {
    mSettings.setValue(mGroup + QLatin1Char('/') + key, value);
}

QLabel* WorkbenchPage::Caption(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, buddy->parentWidget());
    label->setBuddy(buddy);
    return label;
}

}  // namespace zorvane::workbench
