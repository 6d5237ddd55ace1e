#pragma once

#include <string>

namespace zorvane {

// The tolerance shown after the last decoded band, e.g. "5%" for gold or "0.5%" for green.
// Colours with a standard tolerance show it as the colour table window does; black, orange,
// yellow and white have none and show their colour index as the number ("0%", "3%", "4%", "9%").
[[nodiscard]] std::string DecodedToleranceText(int index);

}  // namespace zorvane
