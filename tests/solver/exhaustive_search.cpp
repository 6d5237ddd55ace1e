#include "exhaustive_search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <tuple>

#include "combination.h"

namespace zorvane {
namespace {

using Real = long double;
using Parts = std::array<Real, 4>;

[[nodiscard]] Real P(Real a, Real b) {
    return a * b / (a + b);
}

// Every series-parallel arrangement of k parts a, b, c, d; with every order of the parts tried,
// these reach every network.
[[nodiscard]] std::vector<Real> Arrangements(int k, const Parts& p) {
    const Real a = p[0], b = p[1], c = p[2], d = p[3];
    switch (k) {
        case 1:
            return {a};
        case 2:
            return {a + b, P(a, b)};
        case 3:
            return {a + b + c, P(P(a, b), c), P(a, b) + c, P(a + b, c)};
        default:
            return {a + b + c + d,     P(P(P(a, b), c), d), P(a, b) + c + d,   P(P(a + b, c), d),
                    P(P(a, b), c) + d, P(a + b + c, d),     P(a, b) + P(c, d), P(a + b, c + d),
                    P(P(a, b) + c, d), P(a + b, c) + d};
    }
}

}  // namespace

ExhaustiveSearch::ExhaustiveSearch(const Stock& stock, int parts) {
    std::vector<std::size_t> choice(static_cast<std::size_t>(parts), 0);
    const std::function<void(std::size_t)> choose = [&](std::size_t slot) {
        if (slot == choice.size()) {
            for (const std::size_t index : choice) {
                if (std::count(choice.begin(), choice.end(), index) > stock.Count(index)) {
                    return;
                }
            }
            Parts values{};
            std::vector<std::size_t> sorted = choice;
            for (std::size_t i = 0; i < choice.size(); ++i) {
                values[i] = static_cast<Real>(stock.Value(choice[i]));
            }
            std::sort(sorted.begin(), sorted.end());
            const int distinct =
                static_cast<int>(std::unique(sorted.begin(), sorted.end()) - sorted.begin());
            const Milliohms largest = stock.Value(sorted[static_cast<std::size_t>(distinct) - 1]);
            for (const Real value : Arrangements(parts, values)) {
                mNetworks.push_back({value, distinct, largest});
            }
            return;
        }
        for (std::size_t index = 0; index < stock.Size(); ++index) {
            choice[slot] = index;
            choose(slot + 1);
        }
    };
    choose(0);
    std::sort(mNetworks.begin(), mNetworks.end(),
              [](const Made& a, const Made& b) { return a.resistance < b.resistance; });
}

ExhaustiveBest ExhaustiveSearch::Best(Milliohms target) const {
    if (mNetworks.empty()) {
        return {};
    }
    const Real wanted = static_cast<Real>(target);
    const auto errorOf = [&](const Made& made) {
        return std::fabs(made.resistance - wanted) / wanted;
    };
    // Sorted by resistance, the errors fall towards the target and rise beyond it: the
    // smallest is next to where the target would go, and the ties spread out from there.
    const auto split =
        std::lower_bound(mNetworks.begin(), mNetworks.end(), wanted,
                         [](const Made& made, Real value) { return made.resistance < value; });
    Real smallest = INFINITY;
    if (split != mNetworks.end()) {
        smallest = errorOf(*split);
    }
    if (split != mNetworks.begin()) {
        smallest = std::min(smallest, errorOf(*(split - 1)));
    }
    const Real tie = smallest + static_cast<Real>(kEqualErrorShare) * (1 + smallest);
    ExhaustiveBest best;
    const auto consider = [&](const Made& made) {
        if (best.distinctValues == 0 || std::tie(made.distinct, made.largest) <
                                            std::tie(best.distinctValues, best.largestPart)) {
            best = {smallest, made.distinct, made.largest};
        }
    };
    for (auto at = split; at != mNetworks.end() && errorOf(*at) <= tie; ++at) {
        consider(*at);
    }
    for (auto at = split; at != mNetworks.begin() && errorOf(*(at - 1)) <= tie; --at) {
        consider(*(at - 1));
    }
    return best;
}

}  // namespace zorvane
