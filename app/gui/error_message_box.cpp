#include "error_message_box.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QTextDocument>
#include <QTextOption>
#include <QWindow>
#include <algorithm>

#include "library_text.h"

namespace zorvane {

namespace {

// The message box sizes itself after every layout request and sets its label back to breaking
// only at blanks; this box then narrows itself to the screen and lets long runs break anywhere.
class ScreenWideMessageBox final : public QMessageBox {
  public:
    ScreenWideMessageBox(QWidget* owner, const QString& caption, const QString& text)
        : QMessageBox(QMessageBox::Critical, caption, QString(), QMessageBox::Ok, owner) {
        setTextFormat(Qt::PlainText);
        // A selectable label lays its text out in a document whose wrapping can be chosen.
        setTextInteractionFlags(Qt::TextSelectableByMouse);
        setText(text);
        mLabel = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (mLabel != nullptr) {
            mLabel->installEventFilter(this);
        }
    }

  protected:
    bool event(QEvent* event) override {
        const bool handled = QMessageBox::event(event);
        if (event->type() == QEvent::LayoutRequest && isVisible()) {
            FitToScreen();
        }
        return handled;
    }

    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        FitToScreen();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The label may have laid its text out afresh since the box was fitted.
        if (watched == mLabel && event->type() == QEvent::Paint) {
            SettleLabel();
            BreakLongRuns();
        }
        return QMessageBox::eventFilter(watched, event);
    }

  private:
    void SettleLabel() const { static_cast<void>(mLabel->heightForWidth(mLabel->width())); }

    void BreakLongRuns() const {
        auto* document = mLabel->findChild<QTextDocument*>();
        if (document == nullptr) {
            return;
        }
        QTextOption option = document->defaultTextOption();
        if (option.wrapMode() != QTextOption::WrapAtWordBoundaryOrAnywhere) {
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            document->setDefaultTextOption(option);
        }
    }

    void FitToScreen() {
        if (mLabel == nullptr || layout() == nullptr) {
            return;
        }
        SettleLabel();
        BreakLongRuns();
        mLabel->updateGeometry();
        const QMargins frame =
            windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
        const int screenWidth =
            screen()->availableGeometry().width() - frame.left() - frame.right();
        const int boxWidth = std::min(width(), screenWidth);
        layout()->activate();
        const int boxHeight = layout()->hasHeightForWidth()
                                  ? layout()->totalHeightForWidth(boxWidth)
                                  : layout()->totalMinimumSize().height();
        setFixedSize(boxWidth, boxHeight);
        QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
    }

    QLabel* mLabel = nullptr;
};

}  // namespace

void ShowErrorBox(QWidget* owner, const std::string& caption, const std::string& text) {
    ScreenWideMessageBox box(owner, LibraryText(caption), LibraryText(text));
    box.exec();
}

}  // namespace zorvane
