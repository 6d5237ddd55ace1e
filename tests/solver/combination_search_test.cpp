#include "combination_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "case_name.h"
#include "exhaustive_search.h"

namespace zorvane {
namespace {

[[nodiscard]] std::string Plain(Milliohms value) {
    return std::to_string(value);
}

// Whether the stock holds every part of the network, duplicates included.
[[nodiscard]] bool StockHolds(const Stock& stock, const std::vector<Milliohms>& parts) {
    for (const Milliohms value : parts) {
        const auto at = std::lower_bound(stock.Values().begin(), stock.Values().end(), value);
        if (at == stock.Values().end() || *at != value ||
            std::count(parts.begin(), parts.end(), value) >
                stock.Count(static_cast<std::size_t>(at - stock.Values().begin()))) {
            return false;
        }
    }
    return true;
}

struct StockCase {
    const char* name;
    std::vector<Milliohms> parts;  // one entry per part
};

[[nodiscard]] std::vector<Milliohms> Repeated(const std::vector<Milliohms>& values, int times) {
    std::vector<Milliohms> parts;
    for (const Milliohms value : values) {
        parts.insert(parts.end(), static_cast<std::size_t>(times), value);
    }
    return parts;
}

const std::vector<StockCase> kStocks = {
    // A kit of E12 values over a decade and a half, four of each.
    {"e12_kit", Repeated({1000000, 1200000, 1500000, 1800000, 2200000, 2700000, 3300000, 3900000,
                          4700000, 5600000, 6800000, 8200000, 10000000, 12000000, 15000000},
                         4)},
    // A drawer with one, two or three of each: the counts decide.
    {"mixed_counts",
     {1000,  1000,   2200,   4700,   4700,   4700,    10000,   15000,   15000,   33000,
      68000, 100000, 220000, 220000, 470000, 1000000, 1000000, 1000000, 3300000, 10000000}},
    // Odd values one of each, spread over the whole range from 1 ohm to 10 megohm.
    {"singles_wide",
     {1000, 3300, 47000, 150000, 1500000, 22000000, 680000000, 1000000000, 3300000000,
      10000000000}},
    // Values that make many equal sums and halves.
    {"round_numbers",
     Repeated({1000, 2000, 3000, 4000, 5000, 6000, 8000, 10000, 12000, 20000, 24000}, 2)},
};

// Targets of every kind for a stock: seeded random ones across and beyond its range, values the
// stock meets exactly, values far outside its reach, and midpoints where two answers tie.
[[nodiscard]] std::vector<Milliohms> TargetsFor(const Stock& stock) {
    const std::vector<Milliohms>& values = stock.Values();
    std::vector<Milliohms> targets = {1, 2, 999, 1000000000000000};
    std::mt19937_64 random(20261217);
    const double low = std::log(static_cast<double>(values.front()) / 8);
    const double high = std::log(static_cast<double>(values.back()) * 8);
    std::uniform_real_distribution<double> logValue(low, high);
    for (int i = 0; i < 24; ++i) {
        targets.push_back(std::max<Milliohms>(1, std::llround(std::exp(logValue(random)))));
    }
    std::uniform_int_distribution<std::size_t> pick(0, values.size() - 1);
    for (int i = 0; i < 8; ++i) {
        const Milliohms a = values[pick(random)];
        const Milliohms b = values[pick(random)];
        const Milliohms c = values[pick(random)];
        targets.push_back(a + b);        // exact with two parts
        targets.push_back(a + b + c);    // exact with three
        targets.push_back((a + b) / 2);  // between two singles
        targets.push_back(a * b % (a + b) == 0 ? a * b / (a + b) : a + c + 1);
    }
    return targets;
}

class SearchAgainstExhaustive : public testing::TestWithParam<StockCase> {};

TEST_P(SearchAgainstExhaustive, MatchesEveryPartCount) {
    const Stock stock(GetParam().parts);
    const std::vector<Milliohms> targets = TargetsFor(stock);
    for (int parts = 1; parts <= kMaxNetworkParts; ++parts) {
        const ExhaustiveSearch exhaustive(stock, parts);
        for (const Milliohms target : targets) {
            SCOPED_TRACE("target " + std::to_string(target) + " mOhm, " + std::to_string(parts) +
                         " parts");
            const ExhaustiveBest expected = exhaustive.Best(target);
            const std::optional<Combination> found = BestCombination(stock, target, parts);
            if (expected.distinctValues == 0) {
                EXPECT_FALSE(found.has_value());
                continue;
            }
            ASSERT_TRUE(found.has_value());
            const std::vector<Milliohms> used = found->network.Parts();
            EXPECT_EQ(used.size(), static_cast<std::size_t>(parts));
            EXPECT_TRUE(StockHolds(stock, used)) << found->network.Text(Plain);
            const long double error = std::fabs(static_cast<long double>(found->relativeError));
            EXPECT_NEAR(static_cast<double>(error), static_cast<double>(expected.error),
                        1e-12 * (1 + static_cast<double>(expected.error)))
                << found->network.Text(Plain);
            EXPECT_EQ(found->network.DistinctValues(), expected.distinctValues)
                << found->network.Text(Plain);
            EXPECT_EQ(found->network.LargestPart(), expected.largestPart)
                << found->network.Text(Plain);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Stocks, SearchAgainstExhaustive, testing::ValuesIn(kStocks),
                         CaseName<StockCase>);

// Hand-made ties and limits, each with the one right answer.
struct ChoiceCase {
    const char* name;
    std::vector<Milliohms> parts;
    Milliohms target;
    int count;
    std::string network;
};

const std::vector<ChoiceCase> kChoices = {
    // 1000 and 3000 both miss 2000 by half: the smaller largest part wins.
    {"tie_smaller_part_wins", {1000, 3000}, 2000, 1, "1000"},
    // 500 + 1500, 1000 + 1000 and 4000 || 4000 all make 2000: one value beats two, and of the
    // single-valued ones the smaller part.
    {"tie_fewest_values_then_smallest",
     {500, 1000, 1000, 1500, 4000, 4000},
     2000,
     2,
     "1000 + 1000"},
    // Only one 1000 and one 4000 at hand: the single-valued pairs are out of stock.
    {"stock_count_limits", {1000, 1500, 500, 4000}, 2000, 2, "1500 + 500"},
    {"parallel_bracketed_in_series", {10000, 10000, 1000}, 6000, 3, "(10000 || 10000) + 1000"},
    {"series_bracketed_in_parallel", {1000, 2000, 3000}, 1500, 3, "(2000 + 1000) || 3000"},
    {"two_pairs", {1000, 1000, 3000, 6000}, 2500, 4, "(6000 || 3000) + (1000 || 1000)"},
    {"nested_deepest", {6000, 3000, 5000, 7000}, 3500, 4, "((6000 || 3000) + 5000) || 7000"},
    // Far above a stock of tiny parts: every part in series is the closest it gets.
    {"far_above", {1000, 2000, 3000, 4000}, 1000000000000000, 4, "4000 + 3000 + 2000 + 1000"},
    {"far_below", {1000, 2000, 3000, 4000}, 1, 4, "4000 || 3000 || 2000 || 1000"},
};

class CombinationChoice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(CombinationChoice, PicksTheOneAnswer) {
    const ChoiceCase& c = GetParam();
    const std::optional<Combination> found = BestCombination(Stock(c.parts), c.target, c.count);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->network.Text(Plain), c.network);
}

INSTANTIATE_TEST_SUITE_P(Cases, CombinationChoice, testing::ValuesIn(kChoices),
                         CaseName<ChoiceCase>);

TEST(BestCombinations, StopsAfterTheFirstExactCount) {
    const Stock stock(std::vector<Milliohms>{1000, 2000, 2000, 4700});
    const std::vector<Combination> answers = BestCombinations(stock, 3000, 4);
    ASSERT_EQ(answers.size(), 2U);
    EXPECT_FALSE(answers[0].exact);
    EXPECT_TRUE(answers[1].exact);
    EXPECT_EQ(answers[1].network.Text(Plain), "2000 + 1000");
    EXPECT_EQ(answers[1].relativeError, 0.0);
}

TEST(BestCombinations, SkipsCountsTheStockCannotFill) {
    const Stock stock(std::vector<Milliohms>{1000, 2200});
    const std::vector<Combination> answers = BestCombinations(stock, 5000, 4);
    ASSERT_EQ(answers.size(), 2U);
    EXPECT_EQ(answers[1].network.Text(Plain), "2200 + 1000");
    EXPECT_NEAR(answers[1].relativeError, (3200.0 - 5000.0) / 5000.0, 1e-15);
}

TEST(BestCombinations, SeriesStockReachesTheHobbyistsValue) {
    const std::vector<Combination> answers =
        BestCombinations(Stock::OfSeries(ESeries::E12), 4990000, 3);
    ASSERT_EQ(answers.size(), 3U);
    EXPECT_EQ(answers[0].network.Text(Plain), "4700000");
    EXPECT_LT(std::abs(answers[2].relativeError), std::abs(answers[1].relativeError));
    EXPECT_LT(std::abs(answers[2].relativeError), 1e-3);
}

}  // namespace
}  // namespace zorvane
