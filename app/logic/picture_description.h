#pragma once

#include <string>

#include "main_window_state.h"

namespace zorvane {

// The picture's bands in words, slot by slot from the left, after the value they stand for:
// "4K7: yellow, violet, red, gold". Without a known value the bands alone ("yellow, violet");
// a bare body is "no bands".
[[nodiscard]] std::string PictureDescription(const MainWindowState& state);

}  // namespace zorvane
