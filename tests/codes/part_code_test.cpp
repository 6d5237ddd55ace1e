/*
 * Checks which coloured bands and which tolerance PartCode gives for a value in milliohms, with a
 * series or without one. Each row of the table runs through one test body, which first compares
 * whether there is a code and only then its bands and tolerance. Without a series, the expected
 * code follows the number of figures in the value.
 */
#include "part_code.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"

namespace zorvane {
namespace {

using C = IecColour;

struct PartCase {
    std::string name;
    Milliohms value;
    std::optional<ESeries> series;  // nothing: a list of values at hand
    // Nothing here means that PartCode must give no code, as for 4'991'000 without a series: its
    // four figures are more than five bands can show.
    std::optional<std::vector<IecColour>> bands;
    std::optional<double> tolerance;
};

void PrintTo(const PartCase& c, std::ostream* out) {
    *out << c.name;
}

class PartCodeTest : public testing::TestWithParam<PartCase> {};

TEST_P(PartCodeTest, ShowsThePartAsItsSeriesIsMade) {
    const auto& c = GetParam();
    const auto code = PartCode(c.value, c.series);
    // Stops on a mismatch, because the block below dereferences c.bands as soon as a code came
    // back.
    ASSERT_EQ(code.has_value(), c.bands.has_value());
    if (code) {
        EXPECT_EQ(code->bands, *c.bands);
        EXPECT_EQ(code->tolerancePercent, c.tolerance);
    }
}

// 1'500'000 is 1500 ohm: 150 times 10 in the five bands of E96, 15 times 100 in the four of E24.
INSTANTIATE_TEST_SUITE_P(
    Parts, PartCodeTest,
    testing::Values(
        PartCase{"TwoFiguresOfE96InFiveBands", 1'500'000, ESeries::E96,
                 std::vector{C::Brown, C::Green, C::Black, C::Brown, C::Brown}, 1.0},
        PartCase{"E48InFiveBands", 1'000'000, ESeries::E48,
                 std::vector{C::Brown, C::Black, C::Black, C::Brown, C::Brown}, 1.0},
        PartCase{"E24InFourBands", 1'500'000, ESeries::E24,
                 std::vector{C::Brown, C::Green, C::Red, C::Gold}, 5.0},
        PartCase{"E3InFourBands", 4'700, ESeries::E3,
                 std::vector{C::Yellow, C::Violet, C::Gold, C::Gold}, 5.0},
        PartCase{"StockOfTwoFiguresInFourBands", 1'500'000, std::nullopt,
                 std::vector{C::Brown, C::Green, C::Red, C::Gold}, 5.0},
        PartCase{"StockOfThreeFiguresInFiveBands", 4'990'000, std::nullopt,
                 std::vector{C::Yellow, C::White, C::White, C::Brown, C::Brown}, 1.0},
        PartCase{"StockZeroOhmLink", 0, std::nullopt, std::vector{C::Black}, std::nullopt},
        PartCase{"StockOfFourFigures", 4'991'000, std::nullopt, std::nullopt, std::nullopt},
        PartCase{"SeriesValueBelowItsBands", 50, ESeries::E96, std::nullopt, std::nullopt}),
    CaseName<PartCase>);

}  // namespace
}  // namespace zorvane
