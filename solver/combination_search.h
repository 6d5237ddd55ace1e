#pragma once

#include <optional>
#include <stop_token>
#include <vector>

#include "combination.h"
#include "search_outcome.h"
#include "stock.h"

namespace zorvane {

inline constexpr int kMaxNetworkParts = 4;

// The best network of exactly `parts` parts (1 to kMaxNetworkParts) for `target` (above zero)
// over every series-parallel arrangement, no value used more often than the stock holds it; see
// BestFor for the order. Nothing when the stock holds fewer parts.
[[nodiscard]] std::optional<Combination> BestCombination(const Stock& stock, Milliohms target,
                                                         int parts);

// The best network of each part count from 1 to `maxParts`, ending after the first that meets
// the target exactly. Counts the stock cannot fill are left out.
[[nodiscard]] std::vector<Combination> BestCombinations(const Stock& stock, Milliohms target,
                                                        int maxParts);

// The same search, which looks at `stop` every few microseconds and, once a stop is requested,
// ends within milliseconds with a stopped outcome. Meant for a window that searches on a worker
// thread and starts a new search whenever the input changes: it stops the old one through its
// std::stop_source and shows only answers that were not stopped and are for the latest input.
[[nodiscard]] SearchOutcome<std::vector<Combination>> BestCombinations(const Stock& stock,
                                                                       Milliohms target,
                                                                       int maxParts,
                                                                       std::stop_token stop);

}  // namespace zorvane
