#pragma once

#include <span>

#include "exact_value.h"
#include "network.h"

namespace zorvane {

// A network as an answer for a target, with its value and error as exact fractions: texts round
// them only as they are written, so an error too small for a double is still not 0.
struct Combination {
    Network network;
    ExactValue resistance;     // milliohms
    ExactValue relativeError;  // (resistance - target) / target
    bool exact = false;        // resistance == target
};

[[nodiscard]] Combination CombinationFor(Network network, Milliohms target);

// The best of some networks (at least one) for `target`, judged on their exact values: the
// least distance from the target; among equal distances the fewest distinct values, then the
// smallest largest part, then the lower value, then the network that sorts first.
[[nodiscard]] Combination BestFor(std::span<const Network> networks, Milliohms target);

}  // namespace zorvane
