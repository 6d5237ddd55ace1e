#pragma once

#include <QImage>

#include "bitmap.h"

namespace zorvane {

// The one place where picture pixels cross into Qt.
[[nodiscard]] QImage ToQImage(const Bitmap& bitmap);

}  // namespace zorvane
