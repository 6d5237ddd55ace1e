/*
 * Wraps items into lines with a single routine, Arrange, that both measures and places:
 * heightForWidth runs it without moving anything and setGeometry runs it again to move the items,
 * so both break lines alike at the same width. The layout owns its items until takeAt hands one
 * back to the caller.
 */
#include "flow_layout.h"

#include <QWidget>
#include <algorithm>

namespace zorvane::workbench {

FlowLayout::FlowLayout(QWidget* parent) : QLayout(parent) {}

FlowLayout::~FlowLayout() {
    // takeAt gives null once the list is empty, which ends the loop.
    while (QLayoutItem* item = takeAt(0)) {
        delete item;
    }
}

void FlowLayout::addItem(QLayoutItem* item) {
    mItems.append(item);
}

int FlowLayout::count() const {
    return static_cast<int>(mItems.size());
}

QLayoutItem* FlowLayout::itemAt(int index) const {
    // An index out of range gives null, by which Qt's walks over a layout know they are past the
    // last item.
    return mItems.value(index);
}

QLayoutItem* FlowLayout::takeAt(int index) {
    if (index < 0 || index >= mItems.size()) {
        return nullptr;
    }
    return mItems.takeAt(index);
}

Qt::Orientations FlowLayout::expandingDirections() const {
    return {};
}

int FlowLayout::heightForWidth(int width) const {
    // The height of 0 does no harm, as Arrange reads only the left, top and right edges.
    return Arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const {
    // As narrow as the widest item; the height follows the width given.
    QSize least;
    for (const QLayoutItem* item : mItems) {
        least = least.expandedTo(item->minimumSize());
    }
    const QMargins margins = contentsMargins();
    return least + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowLayout::sizeHint() const {
    // All on one line.
    int width = 0;
    int height = 0;
    for (const QLayoutItem* item : mItems) {
        if (item->isEmpty()) {
            continue;
        }
        width += (width > 0 ? spacing() : 0) + item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
    }
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

void FlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    Arrange(rect, true);
}

int FlowLayout::Arrange(const QRect& rect, bool place) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int gap = std::max(0, spacing());
    int x = area.left();
    int y = area.top();
    int lineHeight = 0;
    for (QLayoutItem* item : mItems) {
        if (item->isEmpty()) {
            continue;
        }
        const QSize size = item->sizeHint();
        // QRect's right() is the last pixel inside, hence the 1: in an area 100 wide starting at
        // 0, an item at 60 stays if it is 40 wide and wraps at 41. The first test keeps a too wide
        // item from leaving an empty line above it.
        if (x > area.left() && x + size.width() > area.right() + 1) {
            x = area.left();
            y += lineHeight + gap;
            lineHeight = 0;
        }
        if (place) {
            item->setGeometry(QRect(QPoint(x, y), size));
        }
        x += size.width() + gap;
        lineHeight = std::max(lineHeight, size.height());
    }
    const QMargins margins = contentsMargins();
    // `y` already holds the top margin through `area`, so only the bottom one is added; without
    // items the result is the two margins.
    return y + lineHeight - rect.top() + margins.bottom();
}

}  // namespace zorvane::workbench
