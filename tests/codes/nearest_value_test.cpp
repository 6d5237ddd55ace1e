/*
 * Checks the search for the standard value closest to a given resistance, along with its
 * neighbours on either side. Table cases cover ties, decade borders and values beyond both ends of
 * a series. A second table fixes the extent of each series: its first and last value, its size and
 * the number of bands it needs. The last tests cover refused input and the exact relative error
 * between a standard value and the one asked for.
 */
#include "nearest_value.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "case_name.h"

namespace zorvane {
namespace {

struct NearestCase {
    std::string name;
    ESeries series;
    Milliohms value;
    Milliohms nearest;
    // The largest standard value strictly less than the one asked about, or empty when there is
    // none. An exact match is not its own neighbour: 4.7 kΩ in E12 has 3.9 kΩ below.
    std::optional<Milliohms> below;
    // The smallest standard value strictly greater, or empty past the end of the series.
    std::optional<Milliohms> above;
};

void PrintTo(const NearestCase& c, std::ostream* out) {
    *out << c.name;
}

class NearestValueTest : public testing::TestWithParam<NearestCase> {};

TEST_P(NearestValueTest, FindsTheNearestAndItsNeighbours) {
    const auto& c = GetParam();
    const NearestValue found = NearestStandardValue(c.value, c.series);
    EXPECT_EQ(found.nearest, c.nearest);
    EXPECT_EQ(found.below, c.below);
    EXPECT_EQ(found.above, c.above);
}

// Distance is measured in ohms, not as a ratio: 3.3 is 1.1 from 2.2 and 1.4 from 4.7, so 2.2 wins,
// although 3.3 is above their geometric mean of about 3.22. An equal distance goes to the larger
// value, even across a decade: 95.5 Ω lies 4.5 from both 91 and 100 and gives 100. Outside the
// series the nearest value is its first or last one, and the neighbour on the outer side is empty.
INSTANTIATE_TEST_SUITE_P(
    Values, NearestValueTest,
    testing::Values(
        // E3: 1.0, 2.2, 4.7; 1.6 is half way between 1.0 and 2.2. Below and above are the
        // standard values either side of the value asked about.
        NearestCase{"E3TieTakesTheLarger", ESeries::E3, 1'600, 2'200, 1'000, 2'200},
        NearestCase{"E3JustBelowTheTie", ESeries::E3, 1'599, 1'000, 1'000, 2'200},
        NearestCase{"E3LinearNotLogarithmic", ESeries::E3, 3'300, 2'200, 2'200, 4'700},
        NearestCase{"E3AcrossTheDecade", ESeries::E3, 8'000, 10'000, 4'700, 10'000},
        NearestCase{"E6", ESeries::E6, 3'900'000, 3'300'000, 3'300'000, 4'700'000},
        NearestCase{"E12ExactHasNeighboursBothSides", ESeries::E12, 4'700'000, 4'700'000, 3'900'000,
                    5'600'000},
        NearestCase{"E12Tie", ESeries::E12, 5'150'000, 5'600'000, 4'700'000, 5'600'000},
        NearestCase{"E24", ESeries::E24, 4'800'000, 4'700'000, 4'700'000, 5'100'000},
        NearestCase{"E24TieAtTheDecade", ESeries::E24, 95'500, 100'000, 91'000, 100'000},
        NearestCase{"E48", ESeries::E48, 4'800'000, 4'870'000, 4'640'000, 4'870'000},
        NearestCase{"E96Tie", ESeries::E96, 4'810'000, 4'870'000, 4'750'000, 4'870'000},
        NearestCase{"E192", ESeries::E192, 4'800'000, 4'810'000, 4'750'000, 4'810'000},
        NearestCase{"E192InTheTopDecade", ESeries::E192, 919'000'000'000'000, 920'000'000'000'000,
                    909'000'000'000'000, 920'000'000'000'000},
        NearestCase{"BelowTheFirstDecade", ESeries::E24, 1, 10, std::nullopt, 10},
        NearestCase{"FirstValue", ESeries::E24, 10, 10, std::nullopt, 11},
        NearestCase{"LastValue", ESeries::E24, 91'000'000'000'000, 91'000'000'000'000,
                    82'000'000'000'000, std::nullopt},
        NearestCase{"BelowTheFirstThreeFigureDecade", ESeries::E96, 50, 100, std::nullopt, 100},
        NearestCase{"AboveTheLastDecade", ESeries::E24, 999'000'000'000'000, 91'000'000'000'000,
                    91'000'000'000'000, std::nullopt},
        NearestCase{"AboveTheLastThreeFigureDecade", ESeries::E192, 999'000'000'000'000,
                    988'000'000'000'000, 988'000'000'000'000, std::nullopt},
        NearestCase{"BetweenTheDecades", ESeries::E3, 80'000'000'000'000, 47'000'000'000'000,
                    47'000'000'000'000, std::nullopt}),
    CaseName<NearestCase>);

struct RangeCase {
    std::string name;
    ESeries series;
    Milliohms first;
    Milliohms last;
    std::size_t count;
    int bands;
};

void PrintTo(const RangeCase& c, std::ostream* out) {
    *out << c.name;
}

class StandardValuesTest : public testing::TestWithParam<RangeCase> {};

TEST_P(StandardValuesTest, CoverThirteenDecadesOfTheBandCode) {
    const auto& c = GetParam();
    const auto values = StandardValues(c.series);
    // Stops the test on a wrong size, so front() and back() are not called on an empty list.
    ASSERT_EQ(values.size(), c.count);
    EXPECT_EQ(values.front(), c.first);
    EXPECT_EQ(values.back(), c.last);
    EXPECT_EQ(BandCountOf(c.series), c.bands);
}

INSTANTIATE_TEST_SUITE_P(
    Series, StandardValuesTest,
    testing::Values(RangeCase{"E3", ESeries::E3, 10, 47'000'000'000'000, 13 * 3, 4},
                    RangeCase{"E6", ESeries::E6, 10, 68'000'000'000'000, 13 * 6, 4},
                    RangeCase{"E12", ESeries::E12, 10, 82'000'000'000'000, 13 * 12, 4},
                    RangeCase{"E24", ESeries::E24, 10, 91'000'000'000'000, 13 * 24, 4},
                    RangeCase{"E48", ESeries::E48, 100, 953'000'000'000'000, 13 * 48, 5},
                    RangeCase{"E96", ESeries::E96, 100, 976'000'000'000'000, 13 * 96, 5},
                    RangeCase{"E192", ESeries::E192, 100, 988'000'000'000'000, 13 * 192, 5}),
    CaseName<RangeCase>);

// Zero and negative values are refused with an exception and not moved to the first standard
// value, whereas 1 milliohm is accepted and gives 10.
TEST(NearestValueRefusalTest, ZeroHasNoNearestValue) {
    EXPECT_THROW((void)NearestStandardValue(0, ESeries::E24), CodeRefused);
    EXPECT_THROW((void)NearestStandardValue(-10, ESeries::E24), CodeRefused);
}

// The share is (first - second) / second, so argument order matters: 4.7 kΩ against 5 kΩ is -0.3 /
// 5, or -3/50. The expected fractions are in lowest terms, which GMP needs for comparing
// rationals.
TEST(ErrorShareTest, IsExactSignedAndRelativeToTheValue) {
    EXPECT_EQ(ErrorShare(4'700'000, 5'000'000), mpq_class(-3, 50));
    EXPECT_EQ(ErrorShare(5'100'000, 5'000'000), mpq_class(1, 50));
    EXPECT_EQ(ErrorShare(4'700'000, 4'700'000), 0);
    // 10M above 4M7: 5300/47 percent, which no double holds.
    EXPECT_EQ(ErrorShare(10'000'000'000, 4'700'000'000), mpq_class(53, 47));
    // The largest values the codes show, far apart.
    EXPECT_EQ(ErrorShare(kMaxMilliohms, 10), mpq_class(kMaxMilliohms / 10 - 1));
}

}  // namespace
}  // namespace zorvane
