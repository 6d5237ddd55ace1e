#include "combination_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include <gmpxx.h>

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

// A small stock drawn at random: a handful of values, each held one to four times, of one of
// three kinds: round values that make many equal networks, arbitrary values whose networks come
// within a hair of each other, and values across the whole range up to hundreds of gigaohms.
[[nodiscard]] Stock RandomStock(std::mt19937_64& random) {
    std::uniform_int_distribution<int> distinct(1, 6);
    std::uniform_int_distribution<int> count(1, 4);
    std::uniform_int_distribution<int> kind(0, 2);
    std::uniform_int_distribution<Milliohms> round(1, 12);
    std::uniform_int_distribution<Milliohms> arbitrary(1000, 99999999);
    std::uniform_real_distribution<double> logValue(0, std::log(1e15));
    const int which = kind(random);
    std::vector<Milliohms> parts;
    for (int i = distinct(random); i > 0; --i) {
        Milliohms value = 0;
        switch (which) {
            case 0:
                value = round(random) * 1000;
                break;
            case 1:
                value = arbitrary(random);
                break;
            default:
                value = std::llround(std::exp(logValue(random)));
                break;
        }
        parts.insert(parts.end(), static_cast<std::size_t>(count(random)), value);
    }
    return Stock(parts);
}

[[nodiscard]] Milliohms Floor(const mpq_class& value) {
    const mpz_class whole = value.get_num() / value.get_den();
    return static_cast<Milliohms>(whole.get_si());
}

// Targets of every kind for a stock: values its networks meet exactly, values a milliohm off
// them, midpoints between parts, values far outside its reach and seeded random ones across it.
[[nodiscard]] std::vector<Milliohms> TargetsFor(const Stock& stock, std::mt19937_64& random) {
    const std::vector<Milliohms>& values = stock.Values();
    std::vector<Milliohms> targets = {1, 1000000000000000000};
    std::uniform_int_distribution<std::size_t> pick(0, values.size() - 1);
    for (int i = 0; i < 4; ++i) {
        const Milliohms a = values[pick(random)];
        const Milliohms b = values[pick(random)];
        const Milliohms c = values[pick(random)];
        const mpq_class ab(mpq_class(a) * b / (a + b));
        targets.push_back(a + b);
        targets.push_back(a + b + c);
        targets.push_back(Floor(ab) + c);
        targets.push_back(Floor(mpq_class(ab + c) * a / (ab + c + a)));
        targets.push_back((a + b) / 2 + 1);
    }
    std::uniform_real_distribution<double> logValue(
        std::log(static_cast<double>(values.front())),
        std::log(4.0 * static_cast<double>(values.back())));
    for (int i = 0; i < 4; ++i) {
        targets.push_back(std::max<Milliohms>(1, std::llround(std::exp(logValue(random)) / 4)));
    }
    return targets;
}

// The search against trying every network, on small random stocks from a fixed seed.
TEST(SearchAgainstExhaustive, MatchesOnRandomStocks) {
    std::mt19937_64 random(20260525);
    for (int round = 0; round < 40; ++round) {
        const Stock stock = RandomStock(random);
        const std::vector<Milliohms> targets = TargetsFor(stock, random);
        std::string stockText;
        for (std::size_t i = 0; i < stock.Size(); ++i) {
            stockText += std::to_string(stock.Count(i)) + " x " + Plain(stock.Value(i)) + ", ";
        }
        for (int parts = 1; parts <= kMaxNetworkParts; ++parts) {
            const ExhaustiveSearch exhaustive(stock, parts);
            for (const Milliohms target : targets) {
                SCOPED_TRACE("stock " + stockText + "target " + std::to_string(target) + " mOhm, " +
                             std::to_string(parts) + " parts");
                const ExhaustiveBest expected = exhaustive.Best(target);
                const std::optional<Combination> found = BestCombination(stock, target, parts);
                if (!expected.found) {
                    EXPECT_FALSE(found.has_value());
                    continue;
                }
                ASSERT_TRUE(found.has_value());
                const std::string text = found->network.Text(Plain);
                const std::vector<Milliohms> used = found->network.Parts();
                EXPECT_EQ(used.size(), static_cast<std::size_t>(parts)) << text;
                EXPECT_TRUE(StockHolds(stock, used)) << text;
                const mpq_class value = ExactValueOf(found->network);
                EXPECT_EQ(value, expected.value)
                    << text << " is " << value.get_str() << ", not " << expected.value.get_str();
                EXPECT_EQ(found->network.DistinctValues(), expected.distinctValues) << text;
                EXPECT_EQ(found->network.LargestPart(), expected.largestPart) << text;
                EXPECT_EQ(found->exact, value == target) << text;
                EXPECT_EQ(found->resistance, value) << text;
                EXPECT_EQ(found->relativeError, (value - target) / target) << text;
            }
        }
    }
}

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

// Networks whose values differ by far less than their doubles show, each listing with its one
// right answer: the exactly nearest network wins, and a listing ends at an exact one.
struct ListingCase {
    const char* name;
    std::vector<Milliohms> parts;
    Milliohms target;
    int maxParts;
    std::vector<std::string> networks;
};

const std::vector<ListingCase> kListings = {
    // 21K487053 || 18K705453 is 10000.000000000224 ohm; 12K5 || 50K is 10K itself.
    {"exact_pair_beats_one_a_hair_off",
     {18705453, 21487053, 12500000, 50000000},
     10000000,
     3,
     {"12500000", "50000000 || 12500000"}},
    {"exact_part_beats_one_a_milliohm_below",
     {99999999999999, 100000000000000},
     100000000000000,
     4,
     {"100000000000000"}},
    // Both miss 999G by nearly all of it; 10R1 misses by 0.1 ohm less.
    {"far_target_nearer_part_wins", {10000, 10100}, 999000000000000, 1, {"10100"}},
    // 5R988 || 2R994 is 1R996 exactly.
    {"parallel_pair_exact", {5988, 2994, 1000}, 1996, 4, {"1000", "5988 || 2994"}},
};

class ExactJudging : public testing::TestWithParam<ListingCase> {};

TEST_P(ExactJudging, ListsTheExactlyNearest) {
    const ListingCase& c = GetParam();
    const std::vector<Combination> answers = BestCombinations(Stock(c.parts), c.target, c.maxParts);
    std::vector<std::string> networks;
    for (const Combination& answer : answers) {
        networks.push_back(answer.network.Text(Plain));
    }
    EXPECT_EQ(networks, c.networks);
    ASSERT_FALSE(answers.empty());
    const Combination& last = answers.back();
    if (last.exact) {
        EXPECT_EQ(last.resistance, c.target);
        EXPECT_EQ(last.relativeError, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ExactJudging, testing::ValuesIn(kListings), CaseName<ListingCase>);

TEST(BestCombinations, StopsAfterTheFirstExactCount) {
    const Stock stock(std::vector<Milliohms>{1000, 2000, 2000, 4700});
    const std::vector<Combination> answers = BestCombinations(stock, 3000, 4);
    ASSERT_EQ(answers.size(), 2U);
    EXPECT_FALSE(answers[0].exact);
    EXPECT_TRUE(answers[1].exact);
    EXPECT_EQ(answers[1].network.Text(Plain), "2000 + 1000");
    EXPECT_EQ(answers[1].relativeError, 0);
}

TEST(BestCombinations, SkipsCountsTheStockCannotFill) {
    const Stock stock(std::vector<Milliohms>{1000, 2200});
    const std::vector<Combination> answers = BestCombinations(stock, 5000, 4);
    ASSERT_EQ(answers.size(), 2U);
    EXPECT_EQ(answers[1].network.Text(Plain), "2200 + 1000");
    EXPECT_EQ(answers[1].relativeError, mpq_class(-9, 25));  // (3200 - 5000) / 5000
}

TEST(BestCombinations, SeriesStockReachesTheHobbyistsValue) {
    const std::vector<Combination> answers =
        BestCombinations(Stock::OfSeries(ESeries::E12), 4990000, 3);
    ASSERT_EQ(answers.size(), 3U);
    EXPECT_EQ(answers[0].network.Text(Plain), "4700000");
    EXPECT_LT(abs(answers[2].relativeError), abs(answers[1].relativeError));
    EXPECT_LT(abs(answers[2].relativeError), mpq_class(1, 1000));
}

}  // namespace
}  // namespace zorvane
