#include "colour_button.h"

#include <qdrawutil.h>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

#include "tcolor.h"
#include "window_fonts.h"

namespace zorvane {

namespace {

constexpr int kBlackTag = 0;
constexpr int kFirstDigitTag = 1;
constexpr int kLastDigitTag = 9;

}  // namespace

ColourButton::ColourButton(int tag, TColor color, QWidget* parent)
    : QWidget(parent), mTag(tag), mColor(color) {
    setFixedSize(kSize, kSize);
    setCursor(Qt::PointingHandCursor);
    setFont(ArialFont(16, FontStyle::Bold));
}

void ColourButton::SetCaption(const QString& caption) {
    mCaption = caption;
    update();
}

void ColourButton::SetPicture(const QPixmap& picture) {
    mPicture = picture;
    update();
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
}

void ColourButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    mPressed = true;
    update();
}

void ColourButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !mPressed) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    mPressed = false;
    update();
    if (rect().contains(event->position().toPoint())) {
        emit clicked(mTag, mColor);
    }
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
        mPressed = false;
        update();
    }
    QWidget::changeEvent(event);
}

}  // namespace zorvane
