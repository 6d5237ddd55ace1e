#pragma once

#include <cstdint>
#include <optional>

#include "milliohms.h"

namespace zorvane {

// A value as significant figures and a power of ten: digits × 10^exponent milliohms.
struct Significand {
    std::int64_t digits = 0;
    int exponent = 0;
};

// 10^exponent for exponent 0 to 18.
[[nodiscard]] std::int64_t PowerOfTen(int exponent);

// The positive value with exactly `figures` significant figures, the first not 0 (4700 with 2
// figures is 47 × 10^2; 5 with 2 figures is 50 × 10^-1); nothing when it needs more figures.
[[nodiscard]] std::optional<Significand> ExactSignificand(Milliohms value, int figures);

// The nearest value with at most `figures` significant figures at or below, and at or above, a
// positive value.
[[nodiscard]] Milliohms RoundDownToFigures(Milliohms value, int figures);
[[nodiscard]] Milliohms RoundUpToFigures(Milliohms value, int figures);

}  // namespace zorvane
