#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "combination.h"
#include "e_series.h"
#include "stock.h"

namespace zorvane {

// "2 parts: (10K || 10K) + 1K = 6K  +0%  1K brown black red gold, 10K brown black orange gold":
// a network found for a target, as `combine` prints it and the Combinations page copies it.
[[nodiscard]] std::string CombinationLine(const Combination& combination,
                                          std::optional<ESeries> series);

// "1 part", "2 parts": how many parts a network holds.
[[nodiscard]] std::string PartCountText(const Combination& combination);

// The refusal of a target of 0 ohm (or less), which no network of parts can meet.
[[nodiscard]] std::string TargetNotAboveZeroText();

// The parts of a stock list, each line in any notation a target takes (see ReadStockText).
[[nodiscard]] Stock ReadStockList(std::string_view text);

}  // namespace zorvane
