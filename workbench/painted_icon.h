#pragma once

#include <QIcon>
#include <QRectF>
#include <functional>

class QPainter;

namespace zorvane::workbench {

// An icon drawn by `paint` into the square it is given, at whatever size and screen scale it is
// asked for, so it stays sharp where a stored picture would blur.
[[nodiscard]] QIcon PaintedIcon(std::function<void(QPainter&, const QRectF&)> paint);

}  // namespace zorvane::workbench
