#include "combination.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace zorvane {

Combination CombinationFor(Network network, Milliohms target) {
    Combination answer{std::move(network), 0, 0, false};
    answer.resistance = answer.network.Resistance();
    const double wanted = static_cast<double>(target);
    answer.relativeError = (answer.resistance - wanted) / wanted;
    answer.exact = answer.network.IsExactly(target);
    return answer;
}

bool TiesWith(double error, double smallest) {
    return error <= smallest + kEqualErrorShare * (1 + smallest);
}

const Combination& BestOf(std::span<const Combination> answers) {
    double smallest = std::abs(answers.front().relativeError);
    for (const Combination& answer : answers) {
        smallest = std::min(smallest, std::abs(answer.relativeError));
    }
    const Combination* best = nullptr;
    for (const Combination& answer : answers) {
        if (!TiesWith(std::abs(answer.relativeError), smallest)) {
            continue;
        }
        if (best == nullptr) {
            best = &answer;
            continue;
        }
        const auto key = [](const Combination& c) {
            return std::make_tuple(c.network.DistinctValues(), c.network.LargestPart(),
                                   std::abs(c.relativeError), c.resistance);
        };
        const auto order = key(answer) <=> key(*best);
        if (order < 0 || (order == 0 && answer.network < best->network)) {
            best = &answer;
        }
    }
    return *best;
}

}  // namespace zorvane
