#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

namespace zorvane::workbench {

// Types as a keyboard would, also characters that have no key of their own here ("Ω").
inline void TypeText(QWidget* widget, const QString& text) {
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80) {
            QTest::keyClick(widget, ch.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), {});
        }
    }
}

// Replaces what an entry box holds by typing over it, as a user who selects all and types.
inline void Retype(QWidget* edit, const QString& text) {
    QTest::keySequence(edit, QKeySequence::SelectAll);
    QTest::keyClick(edit, Qt::Key_Delete);
    TypeText(edit, text);
}

}  // namespace zorvane::workbench
