#pragma once

#include <QWidget>

#include "colour_types.h"

namespace zorvane {

// The vertical colour gradient behind the main window and the parallel window. Without a layout
// in its parent it covers the parent's whole client area and follows its size; inside a layout
// (say as a main window's central widget) the layout sizes it.
class GradientWidget : public QWidget {
    Q_OBJECT

  public:
    static constexpr TColor kFromColor = 0xFFFF80;  // top edge
    static constexpr TColor kToColor = 0xC08000;    // bottom edge

    explicit GradientWidget(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FillParent();
};

}  // namespace zorvane
