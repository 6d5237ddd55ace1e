#include "divider_search.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "case_name.h"
#include "exhaustive_search.h"

namespace zorvane {
namespace {

[[nodiscard]] std::string Plain(Milliohms value) {
    return std::to_string(value);
}

[[nodiscard]] mpq_class Whole(Milliohms value) {
    mpz_class whole;
    mpz_set_si(whole.get_mpz_t(), value);
    return mpq_class(whole);
}

// A leg as the yardstick sees it: its exact resistance and the stock indices of its parts.
struct Leg {
    mpq_class resistance;
    std::vector<std::size_t> parts;
};

[[nodiscard]] std::vector<Leg> EveryLeg(const Stock& stock, int legParts) {
    std::vector<Leg> legs;
    for (std::size_t i = 0; i < stock.Size(); ++i) {
        const mpq_class a = Whole(stock.Value(i));
        legs.push_back({a, {i}});
        if (legParts < 2) {
            continue;
        }
        for (std::size_t j = i; j < stock.Size(); ++j) {
            if (stock.Value(j) > kLegPartsFactor * stock.Value(i)) {
                continue;
            }
            const mpq_class b = Whole(stock.Value(j));
            legs.push_back({mpq_class(a + b), {i, j}});
            legs.push_back({mpq_class(a * b / (a + b)), {i, j}});
        }
    }
    return legs;
}

struct ExpectedDivider {
    bool found = false;
    mpq_class error;  // |ratio - wanted|
    std::size_t parts = 0;
    mpq_class miss;  // |top + bottom - impedance|
    mpq_class top;
};

// Every top leg with every bottom leg, in the documented order, all in exact fractions.
[[nodiscard]] ExpectedDivider Exhaustive(const Stock& stock, const DividerAim& aim, int legParts) {
    const std::vector<Leg> legs = EveryLeg(stock, legParts);
    const mpq_class ratio(aim.ratio);
    const mpq_class impedance = Whole(aim.impedance);
    const mpq_class lowest(impedance / mpq_class(aim.spread));
    const mpq_class highest(impedance * mpq_class(aim.spread));
    ExpectedDivider best;
    for (const Leg& top : legs) {
        for (const Leg& bottom : legs) {
            std::vector<std::size_t> used = top.parts;
            used.insert(used.end(), bottom.parts.begin(), bottom.parts.end());
            const bool inStock = std::all_of(used.begin(), used.end(), [&](std::size_t part) {
                return std::count(used.begin(), used.end(), part) <= stock.Count(part);
            });
            const mpq_class total(top.resistance + bottom.resistance);
            if (!inStock || total < lowest || total > highest) {
                continue;
            }
            const ExpectedDivider made{true, abs(bottom.resistance / total - ratio), used.size(),
                                       abs(total - impedance), top.resistance};
            if (!best.found || std::tie(made.error, made.parts, made.miss, made.top) <
                                   std::tie(best.error, best.parts, best.miss, best.top)) {
                best = made;
            }
        }
    }
    return best;
}

// A handful of values one or two of each, near one another or far apart.
[[nodiscard]] Stock RandomStock(std::mt19937_64& random) {
    std::uniform_int_distribution<int> distinct(1, 5);
    std::uniform_int_distribution<int> count(1, 2);
    std::bernoulli_distribution round(0.5);
    std::uniform_int_distribution<Milliohms> roundValue(1, 20);
    std::uniform_real_distribution<double> logValue(std::log(1e3), std::log(1e8));
    std::vector<Milliohms> parts;
    const bool roundValues = round(random);
    for (int i = distinct(random); i > 0; --i) {
        const Milliohms value =
            roundValues ? roundValue(random) * 1000 : std::llround(std::exp(logValue(random)));
        parts.insert(parts.end(), static_cast<std::size_t>(count(random)), value);
    }
    return Stock(parts);
}

// The search against trying every pair of legs, on small random stocks from a fixed seed.
TEST(DividerAgainstExhaustive, MatchesOnRandomStocks) {
    std::mt19937_64 random(18);
    std::uniform_real_distribution<double> anyRatio(0.001, 0.999);
    std::uniform_real_distribution<double> logImpedance(std::log(1e3), std::log(1e9));
    const std::vector<double> spreads = {1, 1.5, 2, 10, 1e6};
    std::uniform_int_distribution<std::size_t> anySpread(0, spreads.size() - 1);
    for (int round = 0; round < 60; ++round) {
        const Stock stock = RandomStock(random);
        std::uniform_int_distribution<std::size_t> pick(0, stock.Size() - 1);
        const Milliohms a = stock.Value(pick(random));
        const Milliohms b = stock.Value(pick(random));
        const std::vector<double> ratios = {0.5, anyRatio(random),
                                            static_cast<double>(a) / static_cast<double>(a + b)};
        const std::vector<Milliohms> impedances = {a + b,
                                                   std::llround(std::exp(logImpedance(random)))};
        for (const int legParts : {1, 2}) {
            for (const double ratio : ratios) {
                for (const Milliohms impedance : impedances) {
                    const DividerAim aim{ratio, impedance, spreads[anySpread(random)]};
                    SCOPED_TRACE("round " + std::to_string(round) + ", ratio " +
                                 std::to_string(ratio) + ", impedance " +
                                 std::to_string(impedance) + ", spread " + aim.spread.get_str() +
                                 ", legs of up to " + std::to_string(legParts));
                    const ExpectedDivider expected = Exhaustive(stock, aim, legParts);
                    const std::optional<Divider> found = BestDivider(stock, aim, legParts);
                    ASSERT_EQ(found.has_value(), expected.found);
                    if (!found) {
                        continue;
                    }
                    const std::string text =
                        found->top.Text(Plain) + " over " + found->bottom.Text(Plain);
                    const mpq_class top = ExactValueOf(found->top);
                    const mpq_class total(top + ExactValueOf(found->bottom));
                    const mpq_class reached(ExactValueOf(found->bottom) / total);
                    EXPECT_EQ(abs(reached - mpq_class(ratio)), expected.error) << text;
                    EXPECT_EQ(found->top.Parts().size() + found->bottom.Parts().size(),
                              expected.parts)
                        << text;
                    EXPECT_EQ(abs(total - Whole(impedance)), expected.miss) << text;
                    EXPECT_EQ(top, expected.top) << text;
                    EXPECT_EQ(found->ratio, reached) << text;
                    EXPECT_EQ(found->relativeError, (reached - aim.ratio) / aim.ratio) << text;
                }
            }
        }
    }
}

struct DividerChoiceCase {
    const char* name;
    ESeries series;
    DividerAim aim;
    int legParts;
    std::string top;
    std::string bottom;
};

const std::vector<DividerChoiceCase> kDividerChoices = {
    // Equal legs halve exactly at every value: 5K1 + 5K1 is nearest 10K.
    {"half_nearest_impedance", ESeries::E24, {0.5, 10000000, 2}, 1, "5100000", "5100000"},
    // Two-part legs halve no better, so the fewer parts win over a total of exactly 10K.
    {"half_fewer_parts_first", ESeries::E24, {0.5, 10000000, 2}, 2, "5100000", "5100000"},
    {"half_nearest_other_impedance", ESeries::E24, {0.5, 1000000, 2}, 1, "510000", "510000"},
    // 1R over 10M is the least a pair of E24 values gives, but 10M is far beyond 10K: within
    // 5K to 20K, 18K is the largest top beside 1R.
    {"spread_bounds_a_small_ratio", ESeries::E24, {1e-9, 10000000, 2}, 1, "18000000", "1000"},
    {"wide_spread_reaches_it", ESeries::E24, {1e-9, 10000000, 1e4}, 1, "10000000000", "1000"},
};

class DividerChoice : public testing::TestWithParam<DividerChoiceCase> {};

TEST_P(DividerChoice, PicksTheOneAnswer) {
    const DividerChoiceCase& c = GetParam();
    const std::optional<Divider> found = BestDivider(Stock::OfSeries(c.series), c.aim, c.legParts);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->top.Text(Plain), c.top);
    EXPECT_EQ(found->bottom.Text(Plain), c.bottom);
}

INSTANTIATE_TEST_SUITE_P(Cases, DividerChoice, testing::ValuesIn(kDividerChoices),
                         CaseName<DividerChoiceCase>);

[[nodiscard]] double LegFactor(const Network& leg) {
    const std::vector<Milliohms> parts = leg.Parts();
    return static_cast<double>(parts.back()) / static_cast<double>(parts.front());
}

// 2M2 || 16R meets 0.123456 nearly exactly, but with a total near 130 ohm and a trim part a
// hundred thousandth of its partner: the answer keeps to 5K to 20K and a factor of 100.
TEST(BestDivider, KeepsToTheImpedanceAndTrimParts) {
    const std::optional<Divider> found =
        BestDivider(Stock::OfSeries(ESeries::E24), {0.123456, 10000000, 2}, 2);
    ASSERT_TRUE(found.has_value());
    const double total = found->top.Resistance() + found->bottom.Resistance();
    EXPECT_GE(total, 5000000);
    EXPECT_LE(total, 20000000);
    EXPECT_LE(LegFactor(found->top), 100);
    EXPECT_LE(LegFactor(found->bottom), 100);
    EXPECT_LT(abs(found->relativeError), mpq_class(1, 100'000));
}

// A trim part may be a hundredth of its partner, no less: 10K + 100R over 10K1 halves exactly,
// 10K + 99R over 10K099 may not, and the nearest divider left is another.
struct TrimCase {
    const char* name;
    std::vector<Milliohms> parts;
    std::string top;
    std::string bottom;
};

const std::vector<TrimCase> kTrims = {
    {"hundredth_allowed", {100000, 10000000, 10100000}, "10000000 + 100000", "10100000"},
    {"less_refused", {99000, 10000000, 10099000}, "10000000", "10099000"},
};

class TrimPartFactor : public testing::TestWithParam<TrimCase> {};

TEST_P(TrimPartFactor, KeepsToAHundredfold) {
    const TrimCase& c = GetParam();
    const std::optional<Divider> found = BestDivider(Stock(c.parts), {0.5, 20000000, 2}, 2);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->top.Text(Plain), c.top);
    EXPECT_EQ(found->bottom.Text(Plain), c.bottom);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrimPartFactor, testing::ValuesIn(kTrims), CaseName<TrimCase>);

// 1R + (1R || 2R) is 5R / 3 exactly, the least total a spread of 3 allows about 5R, though its
// double falls a hair below the double of 5R / 3: it is within, and its ratio of 0.4 wins.
TEST(BestDivider, TotalOnTheSpreadsEdgeIsWithin) {
    const Stock stock(std::vector<Milliohms>{1000, 1000, 2000});
    const std::optional<Divider> found = BestDivider(stock, {0.4, 5000, 3}, 2);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->top.Text(Plain), "1000");
    EXPECT_EQ(found->bottom.Text(Plain), "2000 || 1000");
}

// No two E24 values come within a factor of 1.2 of 1 ohm; two halves of 1R || 1R do.
TEST(BestDivider, NothingWithinTheSpread) {
    const Stock stock = Stock::OfSeries(ESeries::E24);
    const DividerAim aim{0.5, 1000, 1.2};
    EXPECT_FALSE(BestDivider(stock, aim, 1).has_value());
    const std::optional<Divider> paired = BestDivider(stock, aim, 2);
    ASSERT_TRUE(paired.has_value());
    EXPECT_EQ(paired->top.Text(Plain), "1000 || 1000");
}

}  // namespace
}  // namespace zorvane
