#include "divider_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "case_name.h"
#include "combination.h"

namespace zorvane {
namespace {

[[nodiscard]] std::string Plain(Milliohms value) {
    return std::to_string(value);
}

// A leg as the yardstick sees it: its resistance and the stock indices of its parts.
struct Leg {
    long double resistance;
    std::vector<std::size_t> parts;
};

[[nodiscard]] std::vector<Leg> EveryLeg(const Stock& stock, int legParts) {
    std::vector<Leg> legs;
    for (std::size_t i = 0; i < stock.Size(); ++i) {
        const long double a = static_cast<long double>(stock.Value(i));
        legs.push_back({a, {i}});
        if (legParts < 2) {
            continue;
        }
        for (std::size_t j = i; j < stock.Size(); ++j) {
            const long double b = static_cast<long double>(stock.Value(j));
            legs.push_back({a + b, {i, j}});
            legs.push_back({a * b / (a + b), {i, j}});
        }
    }
    return legs;
}

struct ExpectedDivider {
    long double error = -1;
    long double impedanceMiss = 0;
    std::size_t parts = 0;
};

// Every top leg with every bottom leg, by the documented order.
[[nodiscard]] ExpectedDivider Exhaustive(const Stock& stock, double ratio, Milliohms impedance,
                                         int legParts) {
    const std::vector<Leg> legs = EveryLeg(stock, legParts);
    struct Made {
        long double error;
        long double miss;
        std::size_t parts;
    };
    std::vector<Made> made;
    for (const Leg& top : legs) {
        for (const Leg& bottom : legs) {
            std::vector<std::size_t> used = top.parts;
            used.insert(used.end(), bottom.parts.begin(), bottom.parts.end());
            if (legParts == 2 && used.size() < 3) {
                continue;
            }
            const bool inStock = std::all_of(used.begin(), used.end(), [&](std::size_t part) {
                return std::count(used.begin(), used.end(), part) <= stock.Count(part);
            });
            if (!inStock) {
                continue;
            }
            const long double reached = bottom.resistance / (top.resistance + bottom.resistance);
            made.push_back({std::fabs(reached - ratio) / ratio,
                            std::fabs(top.resistance + bottom.resistance - impedance),
                            used.size()});
        }
    }
    ExpectedDivider best;
    if (made.empty()) {
        return best;
    }
    long double smallest = made.front().error;
    for (const Made& m : made) {
        smallest = std::min(smallest, m.error);
    }
    const auto ties = [&](const Made& m) {
        return m.error <= smallest + kEqualErrorShare * (1 + smallest);
    };
    long double nearest = INFINITY;
    for (const Made& m : made) {
        if (ties(m)) {
            nearest = std::min(nearest, m.miss);
        }
    }
    for (const Made& m : made) {
        if (!ties(m) || m.miss > nearest + kDividerMissShare * (1 + nearest)) {
            continue;
        }
        if (best.error < 0 || m.parts < best.parts) {
            best = {smallest, nearest, m.parts};
        }
    }
    return best;
}

struct DividerStockCase {
    const char* name;
    std::vector<Milliohms> parts;
    Milliohms impedance;
};

const std::vector<DividerStockCase> kDividerStocks = {
    {"e12_decade",
     {1000000, 1200000, 1500000, 1800000, 2200000, 2700000, 3300000, 3900000, 4700000, 5600000,
      6800000, 8200000, 10000000},
     10000000},
    {"repeats_scale",
     {1000000, 1000000, 2000000, 2000000, 10000000, 10000000, 20000000, 3000000, 30000000, 5000000,
      50000000},
     25000000},
    {"one_of_each_wide",
     {1000, 4700, 33000, 100000, 680000, 2200000, 15000000, 470000000},
     1000000},
};

class DividerAgainstExhaustive : public testing::TestWithParam<DividerStockCase> {};

TEST_P(DividerAgainstExhaustive, MatchesForEveryLegSize) {
    const DividerStockCase& c = GetParam();
    const Stock stock(c.parts);
    std::vector<double> ratios = {0.5, 1.0 / 3, 0.25, 0.1, 0.9, 1e-6, 0.999999, 2.0 / 3};
    std::mt19937_64 random(18);
    std::uniform_real_distribution<double> anyRatio(0.001, 0.999);
    for (int i = 0; i < 16; ++i) {
        ratios.push_back(anyRatio(random));
    }
    for (const int legParts : {1, 2}) {
        for (const double ratio : ratios) {
            SCOPED_TRACE("ratio " + std::to_string(ratio) + ", legs of up to " +
                         std::to_string(legParts));
            const ExpectedDivider expected = Exhaustive(stock, ratio, c.impedance, legParts);
            const std::optional<Divider> found = BestDivider(stock, ratio, c.impedance, legParts);
            ASSERT_TRUE(found.has_value());
            const std::string text = found->top.Text(Plain) + " over " + found->bottom.Text(Plain);
            EXPECT_NEAR(std::abs(found->relativeError), static_cast<double>(expected.error),
                        1e-12 * (1 + static_cast<double>(expected.error)))
                << text;
            const double total = found->top.Resistance() + found->bottom.Resistance();
            EXPECT_NEAR(std::abs(total - static_cast<double>(c.impedance)),
                        static_cast<double>(expected.impedanceMiss), 1e-6)
                << text;
            EXPECT_EQ(found->top.Parts().size() + found->bottom.Parts().size(), expected.parts)
                << text;
            const double reached =
                found->bottom.Resistance() / (found->top.Resistance() + found->bottom.Resistance());
            EXPECT_NEAR(found->ratio, reached, 1e-15);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Stocks, DividerAgainstExhaustive, testing::ValuesIn(kDividerStocks),
                         CaseName<DividerStockCase>);

struct DividerChoiceCase {
    const char* name;
    ESeries series;
    double ratio;
    Milliohms impedance;
    int legParts;
    double top;
    double bottom;
    std::size_t parts;
};

const std::vector<DividerChoiceCase> kDividerChoices = {
    // Equal legs halve exactly at every value: 5K1 + 5K1 is nearest 10K.
    {"half_nearest_impedance", ESeries::E24, 0.5, 10000000, 1, 5100000, 5100000, 2},
    {"half_nearest_other_impedance", ESeries::E24, 0.5, 1000000, 1, 510000, 510000, 2},
    // A third: 2K over 1K, scaled to the impedance.
    {"third", ESeries::E24, 1.0 / 3, 30000000, 1, 20000000, 10000000, 2},
    // 3.3 V from 5 V: 0.66 is 17 to 33, which no two E24 values make; 3K4 (1K8 + 1K6, and
    // others) over 6K6 (3K3 + 3K3) makes it at exactly 10K.
    {"two_part_legs_exact_at_impedance", ESeries::E24, 0.66, 10000000, 2, 3400000, 6600000, 4},
    // Only a little of the input: 1R over 10M is the least a single pair gives.
    {"smallest_ratio", ESeries::E24, 1e-9, 10000000, 1, 10000000000, 1000, 2},
};

class DividerChoice : public testing::TestWithParam<DividerChoiceCase> {};

TEST_P(DividerChoice, PicksTheOneAnswer) {
    const DividerChoiceCase& c = GetParam();
    const std::optional<Divider> found =
        BestDivider(Stock::OfSeries(c.series), c.ratio, c.impedance, c.legParts);
    ASSERT_TRUE(found.has_value());
    EXPECT_NEAR(found->top.Resistance(), c.top, 1e-9 * c.top) << found->top.Text(Plain);
    EXPECT_NEAR(found->bottom.Resistance(), c.bottom, 1e-9 * c.bottom) << found->bottom.Text(Plain);
    EXPECT_EQ(found->top.Parts().size() + found->bottom.Parts().size(), c.parts);
}

INSTANTIATE_TEST_SUITE_P(Cases, DividerChoice, testing::ValuesIn(kDividerChoices),
                         CaseName<DividerChoiceCase>);

// Two 1K halve exactly, but a divider with a two-part leg needs a third part.
TEST(BestDivider, TwoPartLegsMeanThreePartsAtLeast) {
    const Stock two(std::vector<Milliohms>{1000000, 1000000});
    EXPECT_TRUE(BestDivider(two, 0.5, 2000000, 1).has_value());
    EXPECT_FALSE(BestDivider(two, 0.5, 2000000, 2).has_value());

    const Stock three(std::vector<Milliohms>{1000000, 1000000, 3000000});
    const std::optional<Divider> found = BestDivider(three, 0.5, 2000000, 2);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->top.Parts().size() + found->bottom.Parts().size(), 3U);
}

}  // namespace
}  // namespace zorvane
