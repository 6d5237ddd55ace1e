#pragma once

#include <QWidget>

namespace zorvane::workbench {

// A small divider drawn as on a circuit diagram: Vin at the top, R1, the Vout tap, R2 and
// ground at the bottom.
class DividerSchematic : public QWidget {
    Q_OBJECT

  public:
    explicit DividerSchematic(QWidget* parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace zorvane::workbench
