/*
 * Turns a left-button release inside the label into clicked().
 */
#include "clickable_label.h"

#include <QMouseEvent>

namespace zorvane {

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A press dragged off the label before release emits nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    QLabel::mouseReleaseEvent(event);
}

}  // namespace zorvane
