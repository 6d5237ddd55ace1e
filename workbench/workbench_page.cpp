/*
 * Holds a page's changed inputs in memory under their full settings keys and writes them together
 * after a second without changes, or on destruction. Reads look at the waiting values first, so a
 * page sees its own latest input before it is written.
 */
#include "workbench_page.h"

#include <QEvent>
#include <QLabel>
#include <QSettings>
#include <QTimer>

#include "access_key_guard.h"
#include "glyph_room.h"
#include "shown_children_accessible.h"

namespace zorvane::workbench {

namespace {

// How long the inputs must rest before they are written.
constexpr int kPauseMs = 1000;

}  // namespace

WorkbenchPage::WorkbenchPage(QSettings& settings, QString group)
    : mSettings(settings),
      mGroup(std::move(group)),
      mPause(new QTimer(this)),
      mAccessKeys(new AccessKeyGuard(this)) {
    InstallShownChildrenAccessible();
    mPause->setSingleShot(true);
    mPause->setInterval(kPauseMs);
    connect(mPause, &QTimer::timeout, this, &WorkbenchPage::WritePending);
}

WorkbenchPage::~WorkbenchPage() {
    // The settings are held by reference and must outlive the page.
    WritePending();
}

void WorkbenchPage::WritePending() {
    for (auto at = mPending.cbegin(); at != mPending.cend(); ++at) {
        mSettings.setValue(at.key(), at.value());
    }
    mPending.clear();
}

QString WorkbenchPage::Key(const QString& key) const {
    return mGroup + QLatin1Char('/') + key;
}

QVariant WorkbenchPage::Stored(const QString& key, const QVariant& fallback) const {
    const QString full = Key(key);
    return mPending.contains(full) ? mPending.value(full) : mSettings.value(full, fallback);
}

void WorkbenchPage::Store(const QString& key, const QVariant& value) {
    mPending.insert(Key(key), value);
    // Starting a running timer restarts it, so each change puts the writing off again.
    mPause->start();
}

bool WorkbenchPage::event(QEvent* event) {
    // Polish comes before the first showing, when the derived constructors have made their labels;
    // this class's own constructor runs too early to find them.
    if (event->type() == QEvent::Polish) {
        for (QLabel* label : findChildren<QLabel*>()) {
            GiveGlyphsRoom(label);
        }
        mAccessKeys->Guard(this);
    }
    return QWidget::event(event);
}

QLabel* WorkbenchPage::Caption(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, buddy->parentWidget());
    label->setBuddy(buddy);
    return label;
}

}  // namespace zorvane::workbench
