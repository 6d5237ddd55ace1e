#pragma once

#include <QImage>

namespace zorvane {

// The 18 by 18 face pictures of the silver and gold colour buttons: a polished metal swatch,
// light enough that the black "X" caption stays readable on it.
[[nodiscard]] QImage SilverFace();
[[nodiscard]] QImage GoldFace();

}  // namespace zorvane
