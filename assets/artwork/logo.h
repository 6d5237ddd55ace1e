#pragma once

#include <QImage>

namespace zorvane {

// The 103 by 48 logo of the main window: the program's name in bold over a small banded
// resistor. Its background is the window's gradient as it runs behind the logo's place (rows 9
// to 56 of a 288-pixel client area), so the logo can be drawn opaque and still blend in.
// 24 bits per pixel. Needs a QGuiApplication for the font.
[[nodiscard]] QImage Logo();

}  // namespace zorvane
