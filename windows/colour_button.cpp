#include "colour_button.h"

#include <qdrawutil.h>
#include <QAccessible>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "colour_button_accessible.h"
#include "tcolor.h"
#include "window_fonts.h"

namespace zorvane {

namespace {

constexpr int kBlackTag = 0;
constexpr int kFirstDigitTag = 1;
constexpr int kLastDigitTag = 9;
// The focus frame runs inside the one-pixel bevel, clear of it by a pixel.
constexpr int kFocusInset = 2;

void InstallAccessibleFactoryOnce() {
    static const bool installed = [] {
        QAccessible::installFactory(&ColourButtonAccessible::Create);
        return true;
    }();
    (void)installed;
}

}  // namespace

ColourButton::ColourButton(int tag, TColor color, QWidget* parent)
    : QWidget(parent), mTag(tag), mColor(color) {
    InstallAccessibleFactoryOnce();
    setFixedSize(kSize, kSize);
    setCursor(Qt::PointingHandCursor);
    setFont(ArialFont(16, FontStyle::Bold));
    // Tab reaches the button, a mouse click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
}

void ColourButton::SetCaption(const QString& caption) {
    mCaption = caption;
    update();
}

void ColourButton::SetPicture(const QPixmap& picture) {
    mPicture = picture;
    update();
}

void ColourButton::Click() {
    if (isEnabled()) {
        emit clicked(mTag, mColor);
    }
}

void ColourButton::SetPressed(bool pressed) {
    if (mPressed != pressed) {
        mPressed = pressed;
        update();
    }
}

QColor ColourButton::CaptionColor() const {
    if (mTag == kBlackTag) {
        return Qt::white;
    }
    const bool digit = mTag >= kFirstDigitTag && mTag <= kLastDigitTag;
    return digit && mHovered ? QColor(Qt::red) : QColor(Qt::black);
}

QSize ColourButton::sizeHint() const {
    return {kSize, kSize};
}

void ColourButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(mColor));
    qDrawShadePanel(&painter, rect(), palette(), mPressed, 1);

    // A pressed button's contents move down and right with the sunken face.
    const QRect face = rect().translated(mPressed ? QPoint(1, 1) : QPoint(0, 0));
    if (!mPicture.isNull()) {
        const QSize pictureSize = mPicture.deviceIndependentSize().toSize();
        QRect target({}, pictureSize);
        target.moveCenter(face.center());
        painter.drawPixmap(target, mPicture);
    }
    if (!mCaption.isEmpty()) {
        painter.setPen(CaptionColor());
        painter.drawText(face, Qt::AlignCenter, mCaption);
    }
    if (hasFocus()) {
        painter.setPen(QPen(CaptionColor(), 1, Qt::DotLine));
        painter.drawRect(
            face.adjusted(kFocusInset, kFocusInset, -kFocusInset - 1, -kFocusInset - 1));
    }
}

void ColourButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    SetPressed(true);
}

void ColourButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !mPressed) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    SetPressed(false);
    if (rect().contains(event->position().toPoint())) {
        Click();
    }
}

void ColourButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Space || event->modifiers() != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Held down, the key repeats; the button stays down and clicks once, on release.
    SetPressed(true);
}

void ColourButton::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Space || event->isAutoRepeat() || !mPressed) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    SetPressed(false);
    Click();
}

void ColourButton::focusInEvent(QFocusEvent* event) {
    update();
    QWidget::focusInEvent(event);
}

void ColourButton::focusOutEvent(QFocusEvent* event) {
    // A press that loses the focus is abandoned, as a button's is.
    SetPressed(false);
    update();
    QWidget::focusOutEvent(event);
}

void ColourButton::enterEvent(QEnterEvent* event) {
    mHovered = true;
    update();
    QWidget::enterEvent(event);
}

void ColourButton::leaveEvent(QEvent* event) {
    mHovered = false;
    update();
    QWidget::leaveEvent(event);
}

void ColourButton::changeEvent(QEvent* event) {
    // A press that was under way when the button was disabled must not turn into a click later.
    if (event->type() == QEvent::EnabledChange) {
        SetPressed(false);
    }
    QWidget::changeEvent(event);
}

}  // namespace zorvane
