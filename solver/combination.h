#pragma once

#include <span>

#include "network.h"

namespace zorvane {

// A network as an answer for a target. Its value and error are worked out as exact fractions and
// then given to double precision, so an exact network carries the target's own value and an
// error of exactly 0.
struct Combination {
    Network network;
    double resistance = 0;     // milliohms
    double relativeError = 0;  // (resistance - target) / target
    bool exact = false;        // resistance == target
};

[[nodiscard]] Combination CombinationFor(Network network, Milliohms target);

// The best of some networks (at least one) for `target`, judged on their exact values: the
// least distance from the target; among equal distances the fewest distinct values, then the
// smallest largest part, then the lower value, then the network that sorts first.
[[nodiscard]] Combination BestFor(std::span<const Network> networks, Milliohms target);

}  // namespace zorvane
