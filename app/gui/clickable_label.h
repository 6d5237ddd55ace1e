#pragma once

#include <QLabel>

namespace zorvane {

// A label that reports mouse clicks: the picture and the value panel both open New Value.
class ClickableLabel final : public QLabel {
    Q_OBJECT

  public:
    explicit ClickableLabel(QWidget* parent) : QLabel(parent) {}

  signals:
    void clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace zorvane
