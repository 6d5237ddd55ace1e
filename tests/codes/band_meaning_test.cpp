/*
 * Checks a colour code table in both directions: from a colour to its digit, multiplier, tolerance
 * and temperature coefficient, and from a number back to its colour. Each row of the table runs
 * through four parameterised tests, so one wrong cell fails under its own case. Numbers that no
 * colour carries are tried separately and must give an empty optional. The remaining tests fix how
 * tolerances are written as text and how the lists of permitted values read.
 */
#include "band_meaning.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "case_name.h"

namespace zorvane {
namespace {

// The colour code table of IEC 60062 (2016), typed from the standard, one row per colour.
struct MeaningCase {
    std::string name;
    IecColour colour;
    // Empty for silver, gold and pink, which can serve as multipliers but never as a significant
    // digit.
    std::optional<int> digit;
    // A power of ten, and not optional because every colour in the table has one: -3 for pink up
    // to 9 for white.
    int multiplierExponent;
    // In percent, plus or minus; empty when the colour cannot be a tolerance band.
    std::optional<double> tolerance;
    // In ppm/K; the values do not follow the digit order, so orange is 15 while yellow is 25.
    std::optional<int> tcr;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// MeaningCase; failures then show the case name.
void PrintTo(const MeaningCase& c, std::ostream* out) {
    *out << c.name;
}

class BandMeaningTest : public testing::TestWithParam<MeaningCase> {};

TEST_P(BandMeaningTest, StandsForItsDigit) {
    EXPECT_EQ(DigitOf(GetParam().colour), GetParam().digit);
}

// No guard is needed on the way back, since each exponent belongs to exactly one colour: -1 gives
// gold, and gold gives -1.
TEST_P(BandMeaningTest, StandsForItsMultiplier) {
    EXPECT_EQ(MultiplierExponent(GetParam().colour), GetParam().multiplierExponent);
    EXPECT_EQ(MultiplierColour(GetParam().multiplierExponent), GetParam().colour);
}

TEST_P(BandMeaningTest, StandsForItsTolerance) {
    const auto& c = GetParam();
    EXPECT_EQ(ToleranceOf(c.colour), c.tolerance);
    // The reverse lookup needs a number, so colours without a tolerance stop at the empty result
    // above. The doubles are compared exactly, which means the lookup must match values such as
    // 0.05 as written here.
    if (c.tolerance) {
        EXPECT_EQ(ToleranceColour(*c.tolerance), c.colour);
    }
}

TEST_P(BandMeaningTest, StandsForItsTemperatureCoefficient) {
    const auto& c = GetParam();
    EXPECT_EQ(TcrOf(c.colour), c.tcr);
    if (c.tcr) {
        EXPECT_EQ(TcrColour(*c.tcr), c.colour);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Colours, BandMeaningTest,
    testing::Values(MeaningCase{"Black", IecColour::Black, 0, 0, std::nullopt, 250},
                    MeaningCase{"Brown", IecColour::Brown, 1, 1, 1.0, 100},
                    MeaningCase{"Red", IecColour::Red, 2, 2, 2.0, 50},
                    MeaningCase{"Orange", IecColour::Orange, 3, 3, 0.05, 15},
                    MeaningCase{"Yellow", IecColour::Yellow, 4, 4, 0.02, 25},
                    MeaningCase{"Green", IecColour::Green, 5, 5, 0.5, 20},
                    MeaningCase{"Blue", IecColour::Blue, 6, 6, 0.25, 10},
                    MeaningCase{"Violet", IecColour::Violet, 7, 7, 0.1, 5},
                    MeaningCase{"Grey", IecColour::Grey, 8, 8, 0.01, 1},
                    MeaningCase{"White", IecColour::White, 9, 9, std::nullopt, std::nullopt},
                    MeaningCase{"Silver", IecColour::Silver, std::nullopt, -2, 10.0, std::nullopt},
                    MeaningCase{"Gold", IecColour::Gold, std::nullopt, -1, 5.0, std::nullopt},
                    MeaningCase{"Pink", IecColour::Pink, std::nullopt, -3, std::nullopt,
                                std::nullopt}),
    CaseName<MeaningCase>);

// 20% is a valid tolerance but has no colour, and the exponents -4 and 10 lie just outside the
// range -3 to 9.
TEST(BandMeaningLookupTest, NoColourStandsForOtherValues) {
    EXPECT_EQ(ToleranceColour(20.0), std::nullopt);
    EXPECT_EQ(ToleranceColour(3.0), std::nullopt);
    EXPECT_EQ(TcrColour(0), std::nullopt);
    EXPECT_EQ(TcrColour(200), std::nullopt);
    EXPECT_EQ(MultiplierColour(-4), std::nullopt);
    EXPECT_EQ(MultiplierColour(10), std::nullopt);
}

struct ToleranceTextCase {
    std::string name;
    double percent;
    std::string text;
};

void PrintTo(const ToleranceTextCase& c, std::ostream* out) {
    *out << c.name;
}

class ToleranceTextTest : public testing::TestWithParam<ToleranceTextCase> {};

// A whole percent loses its decimal point (5.0 becomes "5%"), and a fraction keeps only the digits
// it needs (0.25 becomes "0.25%").
TEST_P(ToleranceTextTest, WritesTheShortestText) {
    EXPECT_EQ(ToleranceText(GetParam().percent), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Percents, ToleranceTextTest,
                         testing::Values(ToleranceTextCase{"Five", 5.0, "5%"},
                                         ToleranceTextCase{"FiveHundredths", 0.05, "0.05%"},
                                         ToleranceTextCase{"Twenty", 20.0, "20%"},
                                         ToleranceTextCase{"Quarter", 0.25, "0.25%"},
                                         ToleranceTextCase{"Hundredth", 0.01, "0.01%"},
                                         ToleranceTextCase{"Ten", 10.0, "10%"}),
                         CaseName<ToleranceTextCase>);

// Values ascend, not in colour order. The tolerance list also ends with 20%, which ToleranceColour
// has no colour for.
TEST(BandMeaningLookupTest, ChoicesNameEveryValueInOrder) {
    EXPECT_EQ(ToleranceChoicesText(),
              "0.01%, 0.02%, 0.05%, 0.1%, 0.25%, 0.5%, 1%, 2%, 5%, 10% or 20%");
    EXPECT_EQ(TcrChoicesText(), "1, 5, 10, 15, 20, 25, 50, 100 or 250");
}

}  // namespace
}  // namespace zorvane
