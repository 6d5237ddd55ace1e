#pragma once

#include <CLI/CLI.hpp>

#include <array>
#include <optional>
#include <string_view>

#include "photo_reading.h"

namespace zorvane {

// The body's two ends as --ends gives them: "X1,Y1,X2,Y2", four numbers not below 0 written
// with "." whatever the locale; nothing when the text is not that.
[[nodiscard]] std::optional<std::array<photo::PixelPoint, 2>> ReadEnds(std::string_view text);

// The check of --ends: "--ends takes four numbers X1,Y1,X2,Y2 such as 120,80,610,300, not
// "abc"", and "--ends takes two different points, not ..." when both ends are one point.
[[nodiscard]] CLI::Validator EndsCheck();

}  // namespace zorvane
