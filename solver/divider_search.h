#pragma once

#include <optional>
#include <stop_token>

#include "exact_value.h"
#include "network.h"
#include "search_outcome.h"
#include "stock.h"

namespace zorvane {

// What a divider should give: bottom / (top + bottom) near `ratio` (between 0 and 1), with
// top + bottom, the current it draws, kept within a factor `spread` (at least 1) of `impedance`.
// The ratio and the spread are exact, as typed: 3.3 V from 5 V is 33/50, which no double is.
struct DividerAim {
    ExactValue ratio{1, 2};
    Milliohms impedance = 10'000'000;
    ExactValue spread = 2;
};

// The two parts of a two-part leg are at most this factor apart: a trim part any smaller is
// noise beside its partner's tolerance.
inline constexpr Milliohms kLegPartsFactor = 100;

// A voltage divider: the output sits between `top` (R1, from the input) and `bottom` (R2, to
// ground), so it gives bottom / (top + bottom) of the input. The ratio and its error are exact.
struct Divider {
    Network top;
    Network bottom;
    ExactValue ratio;
    ExactValue relativeError;  // (ratio - wanted) / wanted
};

// The divider whose top + bottom lies between impedance / spread and impedance * spread and
// whose ratio comes nearest the aim's; among equally near ones the one of fewer parts, then the
// one whose top + bottom is nearest the impedance, then the smaller top, all judged on exact
// values. With `legParts` 1 each leg is one part; with 2 each leg is one part or two in series
// or in parallel, the larger at most kLegPartsFactor times the smaller. No value is used more
// often than the stock holds it. Nothing when no divider of the stock keeps to the spread.
[[nodiscard]] std::optional<Divider> BestDivider(const Stock& stock, const DividerAim& aim,
                                                 int legParts);

// The same search, ending early with a stopped outcome once `stop` asks (see
// BestCombinations).
[[nodiscard]] SearchOutcome<std::optional<Divider>> BestDivider(const Stock& stock,
                                                                const DividerAim& aim, int legParts,
                                                                std::stop_token stop);

}  // namespace zorvane
