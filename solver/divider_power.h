#pragma once

#include <optional>
#include <vector>

#include "divider_search.h"
#include "exact_value.h"
#include "network.h"

namespace zorvane {

// A part at its full rating runs hot enough to drift and age, so a part is given a rating that
// carries this many times what it dissipates.
inline constexpr int kPowerMargin = 2;

// The rating of the usual through-hole resistor: 1/4 W.
[[nodiscard]] ExactValue UsualRating();

// The common ratings of through-hole resistors, smallest first: 0.125, 0.25, 0.5, 1, 2, 3, 5 W.
[[nodiscard]] const std::vector<ExactValue>& CommonRatings();

// The smallest common rating that carries `watts` with the margin; nothing when even 5 W does
// not.
[[nodiscard]] std::optional<ExactValue> RatingFor(const ExactValue& watts);

// What a part of a divider dissipates, and the rating it needs.
struct PartPower {
    Milliohms value = 0;
    ExactValue watts;                  // each part of this value in its leg
    std::optional<ExactValue> rating;  // RatingFor(watts)

    // Whether the usual part would not do: it needs more than UsualRating.
    [[nodiscard]] bool NeedsMoreThanUsual() const;
};

// Each distinct value of a leg once, smallest first (as NetworkParts lists them), with what a part
// of it dissipates while `amperes` flow through the leg: I²R in series, V²/R side by side. Parts
// of one value in a leg of one or two parts dissipate alike; were they to differ, the most.
[[nodiscard]] std::vector<PartPower> LegPower(const Network& leg, const ExactValue& amperes);

struct DividerPower {
    std::vector<PartPower> top;     // R1
    std::vector<PartPower> bottom;  // R2
};

// What the parts of a divider dissipate with `volts` across it.
[[nodiscard]] DividerPower PowerOf(const Divider& divider, const ExactValue& volts);

}  // namespace zorvane
