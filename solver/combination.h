#pragma once

#include <span>

#include "network.h"

namespace zorvane {

// A network as an answer for a target.
struct Combination {
    Network network;
    double resistance = 0;     // milliohms
    double relativeError = 0;  // (resistance - target) / target
    bool exact = false;        // resistance == target, worked out in whole numbers
};

[[nodiscard]] Combination CombinationFor(Network network, Milliohms target);

// Two networks' errors count as equal when the larger exceeds the smaller by no more than this
// share of (1 + the smaller). Networks of equal value reached by different joints differ in
// the last bits of their doubles; no part's tolerance comes near a part in ten million million.
inline constexpr double kEqualErrorShare = 1e-13;

// Whether an absolute relative error `error` is as good as `smallest`.
[[nodiscard]] bool TiesWith(double error, double smallest);

// The best of some answers (at least one): the smallest absolute error; among equal errors the
// fewest distinct values, then the smallest largest part, then the smaller error, then the
// lower resistance, then the network that sorts first.
[[nodiscard]] const Combination& BestOf(std::span<const Combination> answers);

}  // namespace zorvane
