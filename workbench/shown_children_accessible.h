#pragma once

#include <QAccessibleWidget>

namespace zorvane::workbench {

// What assistive technology sees of a container of the Tools window: only the children that are
// shown, and none while the container itself is hidden. A hidden page, or a hidden row of a page,
// then stays out of what a screen reader reads, as a hidden part of a web page does; left in,
// the items of its choice boxes read as showing although nothing of them is on the screen.
class ShownChildrenAccessible : public QAccessibleWidget {
  public:
    explicit ShownChildrenAccessible(QWidget* widget);

    [[nodiscard]] int childCount() const override;
    [[nodiscard]] QAccessibleInterface* child(int index) const override;
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override;

  private:
    [[nodiscard]] QList<QWidget*> ShownChildren() const;
};

// Makes the pages of the Tools window, and the rows inside them that come and go, known to
// assistive technology through ShownChildrenAccessible. Safe to call more than once.
void InstallShownChildrenAccessible();

}  // namespace zorvane::workbench
