/*
 * Runs the input box and the error box over the owner window, each blocking until the user closes
 * it. Both first call the beforeDialog callback, which must not be empty, since calling an empty
 * std::function throws. The input box yields the text on OK and nullopt otherwise, so an empty
 * entry differs from a cancelled one.
 */
#include "qt_user_prompts.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <utility>

#include "error_message_box.h"
#include "library_text.h"

namespace zorvane {

namespace {

constexpr int kMaxValueLength = 255;

void CentreOnScreen(QWidget& dialog) {
    // The dialog takes its final size first, because centring works from that size.
    dialog.adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = dialog.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        dialog.move(frame.topLeft());
    }
}

}  // namespace

QtUserPrompts::QtUserPrompts(QWidget* owner, std::function<void()> beforeDialog)
    : mOwner(owner), mBeforeDialog(std::move(beforeDialog)) {}

std::optional<std::string> QtUserPrompts::InputBox(const std::string& caption,
                                                   const std::string& prompt,
                                                   const std::string& defaultText) {
    mBeforeDialog();
    QInputDialog dialog(mOwner);
    dialog.setWindowTitle(LibraryText(caption));
    dialog.setLabelText(LibraryText(prompt));
    dialog.setTextValue(QString::fromStdString(defaultText));
    dialog.setOkButtonText(QCoreApplication::translate("zorvane::QtUserPrompts", "OK"));
    dialog.setCancelButtonText(QCoreApplication::translate("zorvane::QtUserPrompts", "Cancel"));
    if (auto* label = dialog.findChild<QLabel*>()) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
    }
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
        // A longer default is cut too: 300 characters become 255. Cutting drops any selection, so
        // selecting comes after; the first key typed then replaces the text.
        edit->setMaxLength(kMaxValueLength);
        edit->selectAll();
    }
    CentreOnScreen(dialog);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.textValue().toStdString();
}

void QtUserPrompts::ErrorMessage(const std::string& text, const std::string& caption) {
    mBeforeDialog();
    ShowErrorBox(mOwner, caption, text);
}

}  // namespace zorvane
