#pragma once

#include <QDialog>
#include <QFileDialog>
#include <QString>
#include <QTest>
#include <QWidget>

namespace zorvane::workbench {

// Chooses `file` in the file dialog `modal` and accepts it, as its Save or Open button does. The
// dialog's name box takes the keyboard focus once it shows, and while it holds the focus
// selectFile() leaves its text alone, so the dialog would answer with the name it suggested: the
// focus is taken from it first.
inline void ChooseInFileDialog(QWidget* modal, const QString& file) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    QVERIFY(dialog != nullptr);
    if (QWidget* focused = dialog->focusWidget()) {
        focused->clearFocus();
    }
    dialog->selectFile(file);
    static_cast<QDialog*>(dialog)->accept();
}

}  // namespace zorvane::workbench
