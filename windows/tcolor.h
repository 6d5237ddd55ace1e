#pragma once

#include <QColor>

#include "colour_types.h"

namespace zorvane {

// TColor keeps red in the lowest byte, the reverse of QRgb's order.
[[nodiscard]] inline QColor ToQColor(TColor tcolor) {
    return QColor(static_cast<int>(tcolor & 0xFFU), static_cast<int>((tcolor >> 8U) & 0xFFU),
                  static_cast<int>((tcolor >> 16U) & 0xFFU));
}

}  // namespace zorvane
