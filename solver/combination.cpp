/*
 * Picks the network whose resistance comes closest to a target and reports how far off it is.
 * BestFor scans the candidates once, keeping the one that Before ranks first, and hands it to
 * CombinationFor, which works out the value and error for the result.
 */
#include "combination.h"

#include <optional>
#include <stdexcept>

#include "exact_value.h"

namespace zorvane {
namespace {

// What decides between networks, in order.
struct Judged {
    ExactValue distance;  // from the target
    int distinctValues;
    Milliohms largestPart;
    ExactValue value;
    // Points into the span given to BestFor, so the networks must outlive the judging.
    const Network* network;
};

// Whether `a` comes before `b` in the order of BestFor.
[[nodiscard]] bool Before(const Judged& a, const Judged& b) {
    if (const int order = cmp(a.distance, b.distance); order != 0) {
        return order < 0;
    }
    if (a.distinctValues != b.distinctValues) {
        return a.distinctValues < b.distinctValues;
    }
    if (a.largestPart != b.largestPart) {
        return a.largestPart < b.largestPart;
    }
    if (const int order = cmp(a.value, b.value); order != 0) {
        return order < 0;
    }
    // The last tie-break is the networks' own order, so the choice does not hang on their order in
    // the input.
    return *a.network < *b.network;
}

}  // namespace

Combination CombinationFor(Network network, Milliohms target) {
    const ExactValue value = ExactResistance(network);
    const ExactValue wanted = ExactPart(target);
    // Signed and relative to the target, which must not be zero: 990 for a wanted 1000 gives
    // -1/100.
    ExactValue error = (value - wanted) / wanted;
    const bool exact = value == wanted;
    return {std::move(network), value, std::move(error), exact};
}

Combination BestFor(std::span<const Network> networks, Milliohms target) {
    if (networks.empty()) {
        throw std::invalid_argument("no network to judge");
    }
    const ExactValue wanted = ExactPart(target);
    std::optional<Judged> best;
    for (const Network& network : networks) {
        ExactValue value = ExactResistance(network);
        ExactValue distance = abs(value - wanted);
        Judged judged{std::move(distance), network.DistinctValues(), network.LargestPart(),
                      std::move(value), &network};
        if (!best || Before(judged, *best)) {
            best = std::move(judged);
        }
    }
    return CombinationFor(*best->network, target);
}

}  // namespace zorvane
