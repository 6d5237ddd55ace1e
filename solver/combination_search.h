#pragma once

#include <optional>
#include <vector>

#include "combination.h"
#include "stock.h"

namespace zorvane {

inline constexpr int kMaxNetworkParts = 4;

// The best network of exactly `parts` parts (1 to kMaxNetworkParts) for `target` (above zero)
// over every series-parallel arrangement, no value used more often than the stock holds it; see
// BestOf for the order. Nothing when the stock holds fewer parts.
[[nodiscard]] std::optional<Combination> BestCombination(const Stock& stock, Milliohms target,
                                                         int parts);

// The best network of each part count from 1 to `maxParts`, ending after the first that meets
// the target exactly. Counts the stock cannot fill are left out.
[[nodiscard]] std::vector<Combination> BestCombinations(const Stock& stock, Milliohms target,
                                                        int maxParts);

}  // namespace zorvane
