#pragma once

namespace zorvane {

// Outer frame of a window on the screen.
struct WindowFrame {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct WindowPosition {
    int left = 0;
    int top = 0;

    friend bool operator==(const WindowPosition&, const WindowPosition&) = default;
};

// Where a side window of the given outer size goes the first time it is shown: centred over the
// main window, each halved difference truncated towards zero, and never off the top or left edge
// of the screen.
[[nodiscard]] constexpr WindowPosition FirstPlacement(const WindowFrame& mainWindow, int width,
                                                      int height) {
    const int left = mainWindow.left + (mainWindow.width - width) / 2;
    const int top = mainWindow.top + (mainWindow.height - height) / 2;
    return {left < 0 ? 0 : left, top < 0 ? 0 : top};
}

// Where a window of the given outer size goes when it is centred on the whole screen: each halved
// difference truncated towards zero.
[[nodiscard]] constexpr WindowPosition ScreenCentredPlacement(int screenWidth, int screenHeight,
                                                              int width, int height) {
    return {(screenWidth - width) / 2, (screenHeight - height) / 2};
}

}  // namespace zorvane
