#pragma once

#include <string>

namespace zorvane {

// The value in ohms as a value text of the 4-band code: "R47", "4R7", "470R", "4K7", "99000M".
[[nodiscard]] std::string ShowValue4Band(double value);

// The value in ohms as a value text of the 5-band code: "1R", "4R75", "470R", "999000M".
[[nodiscard]] std::string ShowValue5Band(double value);

}  // namespace zorvane
