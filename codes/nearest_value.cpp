/*
 * Lists a series' standard values over thirteen decades and searches that list for the neighbours
 * of a given value. The binary searches rely on StandardValues returning its values in ascending
 * order.
 */
#include "nearest_value.h"

#include <algorithm>
#include <iterator>

#include "significant_figures.h"

namespace zorvane {
namespace {

// Milliohm exponents of the decades: the first holds pink x0.001 on the digits, the last white
// x10^9.
constexpr int kFirstDecade = 0;
constexpr int kLastDecade = 12;

}  // namespace

std::vector<Milliohms> StandardValues(ESeries series) {
    const std::vector<int> decade = DecadeValues(series);
    std::vector<Milliohms> values;
    for (int exponent = kFirstDecade; exponent <= kLastDecade; ++exponent) {
        for (const int digits : decade) {
            values.push_back(digits * PowerOfTen(exponent));
        }
    }
    return values;
}

int BandCountOf(ESeries series) {
    return SignificantFigures(series) == 2 ? 4 : 5;
}

NearestValue NearestStandardValue(Milliohms value, ESeries series) {
    if (value <= 0) {
        throw CodeRefused("A nearest standard value needs a resistance above zero.");
    }
    const std::vector<Milliohms> values = StandardValues(series);
    auto nearest = std::lower_bound(values.begin(), values.end(), value);
    if (nearest == values.end()) {
        nearest = std::prev(values.end());
    } else if (nearest != values.begin()) {
        const auto lower = std::prev(nearest);
        // The strict comparison gives a tie to the larger value: in E24, 10500 lies 500 from both
        // 10000 and 11000, and 11000 stays.
        if (value - *lower < *nearest - value) {
            nearest = lower;
        }
    }
    NearestValue result{*nearest, std::nullopt, std::nullopt};
    // Searched afresh because both neighbours are strict: a value that is itself standard is its
    // own nearest, but neither below nor above.
    const auto firstNotBelow = std::lower_bound(values.begin(), values.end(), value);
    if (firstNotBelow != values.begin()) {
        result.below = *std::prev(firstNotBelow);
    }
    const auto firstAbove = std::upper_bound(values.begin(), values.end(), value);
    if (firstAbove != values.end()) {
        result.above = *firstAbove;
    }
    return result;
}

mpq_class ErrorShare(Milliohms standard, Milliohms value) {
    mpq_class share;
    // The value must be positive, as it becomes the denominator. 47000 against 50000 gives
    // -3000/50000, which canonicalize reduces to -3/50, the form GMP's arithmetic expects.
    mpq_set_si(share.get_mpq_t(), standard - value, static_cast<unsigned long>(value));
    share.canonicalize();
    return share;
}

}  // namespace zorvane
