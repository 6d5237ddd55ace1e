/*
 * Compares the pair tables and their index with simple reference results. For each stock and each
 * kind of joint, the test lists the expected index pairs itself, recomputes every table value with
 * Join, and checks LowerBound against std::lower_bound on the same values. The stocks range from a
 * full series to a single part that allows no pair, with closely spaced values in between to
 * strain the sorting and the index.
 */
#include "part_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <random>
#include <utility>
#include <vector>

#include "case_name.h"

namespace zorvane {
namespace {

struct TableCase {
    const char* name;
    Stock stock;
};

// `count` values `step` milliohms apart from `first` on.
[[nodiscard]] Stock Spaced(Milliohms first, Milliohms count, Milliohms step) {
    std::vector<Milliohms> parts;
    // The last value is first + (count - 1) * step: 1000000 + 299 * 37 = 1011063 for the crowded
    // stock.
    for (Milliohms i = 0; i < count; ++i) {
        parts.push_back(first + i * step);
    }
    return Stock(parts);
}

const std::vector<TableCase> kTables = {
    {"e24", Stock::OfSeries(ESeries::E24)},
    // The pairs fill some dozens of buckets with hundreds of entries each, scrambled.
    {"crowded_buckets", Spaced(1000000, 300, 37)},
    // The pairs of values a milliohm apart from 1 gigaohm on are alike to their last bits.
    {"alike_to_the_last_bits", Spaced(1000000000000, 300, 1)},
    {"one_each", Stock(std::vector<Milliohms>{1000, 4700, 22000, 1000000000000})},
    {"one_value_twice", Stock(std::vector<Milliohms>{3300, 3300})},
    {"one_value_once", Stock(std::vector<Milliohms>{3300})},
};

class PairTables : public testing::TestWithParam<TableCase> {};

// Every pair the stock holds, once, in order, and the index finds where any value would go.
TEST_P(PairTables, HoldEveryPairSortedAndFindValues) {
    const Stock& stock = GetParam().stock;
    for (const Joint joint : {Joint::Series, Joint::Parallel}) {
        SCOPED_TRACE(joint == Joint::Series ? "series" : "parallel");
        const PartTable table = PairTable(stock, joint, {});
        EXPECT_TRUE(std::is_sorted(table.values.begin(), table.values.end()));

        std::vector<std::pair<std::size_t, std::size_t>> expected;
        for (std::size_t i = 0; i < stock.Size(); ++i) {
            // A value pairs with itself only if the stock holds two of it: {3300, 3300} gives the
            // pair (0, 0), a lone 3300 gives none. Starting at i or above lists a pair once,
            // smaller index first.
            for (std::size_t j = stock.Count(i) >= 2 ? i : i + 1; j < stock.Size(); ++j) {
                expected.emplace_back(i, j);
            }
        }
        ASSERT_EQ(table.values.size(), expected.size());
        std::vector<std::pair<std::size_t, std::size_t>> found;
        for (std::size_t entry = 0; entry < table.values.size(); ++entry) {
            const PartPair pair = table.parts[entry];
            found.emplace_back(pair.first, pair.second);
            // Compared without tolerance, so the table has to hold the very double that Join
            // returns for these operands.
            EXPECT_EQ(table.values[entry], Join(joint, static_cast<double>(stock.Value(pair.first)),
                                                static_cast<double>(stock.Value(pair.second))));
        }
        // The table runs by value and the expected list by index. With equal sizes, a pair held
        // twice shows up as well as a missing one.
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, expected);

        // A single part makes no pair, and front(), back() and size() - 1 below need at least one
        // entry.
        if (table.values.empty()) {
            continue;
        }
        std::mt19937_64 random(7);
        std::uniform_int_distribution<std::size_t> pick(0, table.values.size() - 1);
        // Probes below the first entry, at both ends and beyond the last, where LowerBound has to
        // return the table's size.
        std::vector<double> wanted = {0, -1, table.values.front(), table.values.back(),
                                      table.values.back() * 2};
        for (int i = 0; i < 2000; ++i) {
            const double at = table.values[pick(random)];
            // The neighbouring doubles on either side catch an index that is off by one entry or
            // mishandles runs of equal values.
            wanted.insert(wanted.end(), {at, std::nextafter(at, 0.0), std::nextafter(at, 1e300)});
        }
        for (const double value : wanted) {
            const auto expectedAt =
                std::lower_bound(table.values.begin(), table.values.end(), value) -
                table.values.begin();
            EXPECT_EQ(table.LowerBound(value), static_cast<std::size_t>(expectedAt)) << value;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Stocks, PairTables, testing::ValuesIn(kTables), CaseName<TableCase>);

}  // namespace
}  // namespace zorvane
