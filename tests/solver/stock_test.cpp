/*
 * Pins down what a Stock guarantees to its users: distinct values in ascending order with a count
 * for each, no value of zero or below, and a limit on distinct values. A table of E-series then
 * checks the ready-made stocks by size, ends and a sample value.
 */
#include "stock.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "case_name.h"

namespace zorvane {
namespace {

TEST(Stock, CountsDuplicatesAndSorts) {
    const Stock stock(std::vector<Milliohms>{4700, 1000, 4700, 220, 4700});
    EXPECT_EQ(stock.Values(), (std::vector<Milliohms>{220, 1000, 4700}));
    EXPECT_EQ(stock.Count(0), 1);
    EXPECT_EQ(stock.Count(2), 3);
    EXPECT_EQ(stock.PartCount(), 5);
}

TEST(Stock, RefusesValuesNotAboveZero) {
    EXPECT_THROW(Stock(std::vector<Milliohms>{1000, 0}), std::invalid_argument);
    EXPECT_THROW(Stock(std::vector<Milliohms>{-5}), std::invalid_argument);
}

TEST(Stock, RefusesMoreDistinctValuesThanTheTablesHold) {
    std::vector<Milliohms> parts;
    for (Milliohms value = 1; value <= static_cast<Milliohms>(Stock::kMaxDistinctValues); ++value) {
        parts.push_back(value);
    }
    // Exactly the limit is accepted; the further value below takes it one over.
    EXPECT_NO_THROW(Stock{parts});
    parts.push_back(1000000);
    EXPECT_THROW(Stock{parts}, std::invalid_argument);
}

struct SeriesStockCase {
    const char* name;
    ESeries series;
    // One ohm to 10 megohm spans seven decades, plus the closing 10 megohm itself: E6 gives 7 * 6
    // + 1 = 43.
    std::size_t size;
    Milliohms second;  // the value after 1 ohm
    Milliohms landmark;
};

const std::vector<SeriesStockCase> kSeriesStocks = {
    {"e6", ESeries::E6, 43, 1500, 4700000},
    {"e24", ESeries::E24, 169, 1100, 4700000},
    {"e96", ESeries::E96, 673, 1020, 4990000},
    {"e192", ESeries::E192, 1345, 1010, 9880000000},
};

class SeriesStock : public testing::TestWithParam<SeriesStockCase> {};

TEST_P(SeriesStock, HoldsEveryValueFromOneOhmToTenMegohm) {
    const SeriesStockCase& c = GetParam();
    const Stock stock = Stock::OfSeries(c.series);
    ASSERT_EQ(stock.Size(), c.size);
    EXPECT_EQ(stock.Value(0), 1000);
    EXPECT_EQ(stock.Value(1), c.second);
    EXPECT_EQ(stock.Values().back(), 10000000000);
    EXPECT_TRUE(std::binary_search(stock.Values().begin(), stock.Values().end(), c.landmark));
    // Four of a value let a four-part network use it throughout.
    EXPECT_GE(stock.Count(0), 4);
}

INSTANTIATE_TEST_SUITE_P(Series, SeriesStock, testing::ValuesIn(kSeriesStocks),
                         CaseName<SeriesStockCase>);

}  // namespace
}  // namespace zorvane
