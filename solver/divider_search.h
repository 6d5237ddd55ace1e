#pragma once

#include <optional>

#include "network.h"
#include "stock.h"

namespace zorvane {

// Two dividers' top + bottom are equally near the impedance when their distances from it
// differ by no more than this share of (1 + the smaller distance, in milliohms).
inline constexpr double kDividerMissShare = 1e-9;

// A voltage divider: the output sits between `top` (R1, from the input) and `bottom` (R2, to
// ground), so it gives bottom / (top + bottom) of the input.
struct Divider {
    Network top;
    Network bottom;
    double ratio = 0;
    double relativeError = 0;  // (ratio - wanted) / wanted
};

// The divider whose ratio comes nearest `ratio` (between 0 and 1), errors compared as TiesWith
// does; among equal errors the one whose top + bottom is nearest `impedance`, then the one of
// fewer parts, then the smaller top. With `legParts` 1 each leg is one part; with 2 each leg is
// one part or two in series or in parallel, and at least one leg is two. No value is used more
// often than the stock holds it. Nothing when the stock cannot fill both legs.
[[nodiscard]] std::optional<Divider> BestDivider(const Stock& stock, double ratio,
                                                 Milliohms impedance, int legParts);

}  // namespace zorvane
