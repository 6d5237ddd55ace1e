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
    // Never squeezed below its size: a smaller drawing would cut its labels.
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace zorvane::workbench
