#include "e24_values.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "value_notation.h"

namespace zorvane {
namespace {

constexpr std::array<int, 24> kSeries = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                         33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

TEST(E24ValuesTest, LandmarkEntries) {
    const auto& values = E24Values();
    EXPECT_EQ(values.front(), "1R0");
    EXPECT_EQ(values[23], "9R1");
    EXPECT_EQ(values[24], "10R");
    EXPECT_EQ(values[48], "100R");
    EXPECT_EQ(values[144], "1M0");
    EXPECT_EQ(values[167], "9M1");
    EXPECT_EQ(values.back(), "10M");
}

// Reading every entry back must give the series value of its decade: the figures of row r
// (from 0) are the series numbers followed by r + 1 zeros.
TEST(E24ValuesTest, EveryEntryIsItsSeriesValue) {
    const auto& values = E24Values();
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::size_t row = i / kSeries.size();
        const int series = row < 7 ? kSeries[i % kSeries.size()] : 10;
        const std::size_t zeros = row < 7 ? row + 1 : 8;
        EXPECT_EQ(FigureText(values[i]), std::to_string(series) + std::string(zeros, '0'))
            << values[i];
    }
}

TEST(E24ValuesTest, EveryEntryIsDrawnInBothCodes) {
    for (const auto value : E24Values()) {
        EXPECT_TRUE(IsAcceptedValue(value, BandCode::FourBand)) << value;
        EXPECT_TRUE(IsAcceptedValue(value, BandCode::FiveBand)) << value;
    }
}

}  // namespace
}  // namespace zorvane
