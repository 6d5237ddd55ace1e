#pragma once

#include <QIcon>
#include <QImage>
#include <array>

namespace zorvane {

// The name under which the icon is installed in the hicolor theme and the desktop entry.
inline constexpr char kAppIconName[] = "io.github.zorvane.Zorvane";
inline constexpr std::array<int, 7> kAppIconSizes{16, 24, 32, 48, 64, 128, 256};

// The window icon: a beige resistor with the bands of 4K7 (yellow, violet, red, gold), lying
// diagonally from bottom left to top right, on a transparent square of `size` pixels.
[[nodiscard]] QImage ResistorIcon(int size);

// The icon at every size in kAppIconSizes, each painted when first asked for. Needs a
// QGuiApplication.
[[nodiscard]] QIcon AppIcon();

}  // namespace zorvane
