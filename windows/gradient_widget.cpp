/*
 * Paints a vertical gradient behind its sibling widgets and, by filtering the parent's Resize
 * events, keeps covering a parent that has no layout.
 */
#include "gradient_widget.h"

#include <QEvent>
#include <QLayout>
#include <QLinearGradient>
#include <QPainter>

#include "tcolor.h"

namespace zorvane {

GradientWidget::GradientWidget(QWidget* parent) : QWidget(parent) {
    // Qt no longer clears the background first, so paintEvent must cover the whole rectangle with
    // opaque colour.
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (parent != nullptr) {
        parent->installEventFilter(this);
        FillParent();
    }
    // Goes beneath siblings that already exist; later ones are stacked above anyway.
    lower();
}

void GradientWidget::paintEvent(QPaintEvent* /*event*/) {
    QLinearGradient gradient(0.0, 0.0, 0.0, height());
    gradient.setColorAt(0.0, ToQColor(kFromColor));
    gradient.setColorAt(1.0, ToQColor(kToColor));
    QPainter painter(this);
    painter.fillRect(rect(), gradient);
}

bool GradientWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        FillParent();
    }
    return QWidget::eventFilter(watched, event);
}

void GradientWidget::FillParent() {
    QWidget* parent = parentWidget();
    // Needs a parent; both callers make sure of one. With a layout, setting the geometry here
    // would fight it.
    if (parent->layout() == nullptr) {
        setGeometry(parent->rect());
    }
}

}  // namespace zorvane
