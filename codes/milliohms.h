#pragma once

#include <cstdint>

namespace zorvane {

// Every value a band code or a surface-mount code can show is a whole number of milliohms: the
// finest is two digits under the pink x0.001 multiplier, 0.01 ohm.
using Milliohms = std::int64_t;

inline constexpr Milliohms kMilliohmsPerOhm = 1000;

// 999 gigaohm, the largest value the codes show (three white digits under a white multiplier).
inline constexpr Milliohms kMaxMilliohms = 999'000'000'000'000;

}  // namespace zorvane
