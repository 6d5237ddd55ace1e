/*
 * Pins down the exact wording and rounding of what is said about voltage dividers: why a goal is
 * refused, that none was found, what power the parts take and what value is reached. Goals and
 * powers are tables, each row run through one parameterised test that compares whole strings, so a
 * changed space or unit fails. Resistances are integers in milliohms. Powers are exact fractions
 * of a watt, so an expected text depends on the rounding under test and not on floating-point
 * error in the input.
 */
#include "divider_texts.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"

namespace zorvane {
namespace {

// One goal and the refusal expected for it; an empty refusal means the goal is accepted.
struct GoalCase {
    std::string name;
    double first;   // the ratio, or the input voltage
    double second;  // the output voltage; negative: a ratio case
    std::optional<std::string> refusal;
};

class DividerGoalTest : public testing::TestWithParam<GoalCase> {};

TEST_P(DividerGoalTest, RefusesWhatNoDividerGives) {
    const GoalCase& c = GetParam();
    // The sign of the second number picks the function, so a row in this table cannot try a
    // negative output voltage: it would be taken for a ratio.
    const auto refusal = c.second < 0 ? RatioRefusal(c.first) : VoltagesRefusal(c.first, c.second);
    EXPECT_EQ(refusal, c.refusal);
}

// Both ends of the range are refused: 0 and 1 as ratios, and an output of 0 V or equal to the
// input. The last two rows straddle what a double can hold: 1e-150 / 1e150 is 1e-300, which it
// can, while 1e-300 / 1e300 is 1e-600, which would become 0.
INSTANTIATE_TEST_SUITE_P(
    Goals, DividerGoalTest,
    testing::Values(
        GoalCase{"RatioInside", 0.5, -1, std::nullopt},
        GoalCase{"RatioNearOne", 0.999999, -1, std::nullopt},
        GoalCase{"RatioZero", 0, -1, "A divider's ratio lies between 0 and 1, not at 0."},
        GoalCase{"RatioOne", 1, -1, "A divider's ratio lies between 0 and 1, not at 1."},
        GoalCase{"RatioAbove", 1.5, -1, "A divider's ratio lies between 0 and 1, not at 1.5."},
        GoalCase{"RatioBelow", -0.25, -1, "A divider's ratio lies between 0 and 1, not at -0.25."},
        GoalCase{"Voltages", 5, 3.3, std::nullopt},
        GoalCase{"VinZero", 0, 1, "The input voltage must be above 0 V, not 0 V."},
        GoalCase{"VoutAboveVin", 3.3, 5,
                 "The output voltage must lie between 0 V and the input's 3.3 V, not at 5 V."},
        GoalCase{"VoutEqualsVin", 5, 5,
                 "The output voltage must lie between 0 V and the input's 5 V, not at 5 V."},
        GoalCase{"VoutZero", 5, 0,
                 "The output voltage must lie between 0 V and the input's 5 V, not at 0 V."},
        // A ratio of 1e-600 is no double: once searched as 0, which gave a wrong divider.
        GoalCase{"VoutTooSmallAPart", 1e300, 1e-300,
                 "The output voltage, 1e-300 V, is too small a part of the input's 1e+300 V for "
                 "a divider."},
        GoalCase{"VoutSmallButADouble", 1e150, 1e-150, std::nullopt}),
    [](const testing::TestParamInfo<GoalCase>& param) { return param.param.name; });

TEST(DividerTextsTest, NamesTheSpreadAndTheSeries) {
    // The total of 1'234'000 milliohms is printed as 1.234 kΩ and the spread of 101/100 as 1.01;
    // the ratio of 1/2 does not appear in the sentence.
    EXPECT_EQ(
        NoDividerSentence(ESeries::E3, DividerAim{mpq_class(1, 2), 1'234'000, mpq_class(101, 100)}),
        "No divider of E3 values keeps R1 + R2 within a factor of 1.01 of 1.234 kΩ.");
}

struct PowerCase {
    std::string name;
    mpq_class watts;
    std::string text;
};

// GoogleTest finds this by argument-dependent lookup and names a failing row by it, where it would
// otherwise dump the struct's raw bytes.
void PrintTo(const PowerCase& c, std::ostream* out) {
    *out << c.name;
}

class PowerTextTest : public testing::TestWithParam<PowerCase> {};

TEST_P(PowerTextTest, SaysThePowerInTheUnitPeopleUse) {
    EXPECT_EQ(PowerText(GetParam().watts), GetParam().text);
}

// Powers keep three figures: 143'888 / 19'321 is 7.447 and gives 7.45 W, and 12'345 W gives 12,300
// W. Nanowatts are the smallest unit, so a picowatt is written as 0.001 nW.
INSTANTIATE_TEST_SUITE_P(
    Powers, PowerTextTest,
    testing::Values(PowerCase{"Watts", {143'888, 19'321}, "7.45 W"},
                    PowerCase{"Milliwatts", {3174, 19'321}, "164 mW"},
                    PowerCase{"Microwatts", {1, 10'000}, "100 \u00b5W"},
                    PowerCase{"Nanowatts", {5, 2'000'000'000}, "2.5 nW"},
                    PowerCase{"BelowANanowatt", {1, 1'000'000'000'000}, "0.001 nW"},
                    // Rounded before the unit is chosen: not "1,000 mW".
                    PowerCase{"RoundsUpIntoTheLargerUnit", {9999, 10'000}, "1 W"},
                    PowerCase{"KiloGrouped", 12'345, "12,300 W"}),
    CaseName<PowerCase>);

TEST(PartPowerTextTest, NamesThePartItsPowerAndTheRatingItNeeds) {
    // These fractions are the powers in 6K8 over 150R across 230 V: the current is 230 / 6950 A,
    // and its square times 150 is 3174 / 19'321 W. The third value is the rating to name; without
    // one the text says that more than 5 W is needed.
    EXPECT_EQ(PartPowerText({150'000, mpq_class(3174, 19'321), mpq_class(1, 2)}),
              "150R 164 mW (needs 0.5 W)");
    EXPECT_EQ(PartPowerText({6'800'000, mpq_class(143'888, 19'321), std::nullopt}),
              "6K8 7.45 W (needs more than 5 W)");
    // A leg of several parts lists them in the order given, separated by commas. Both powers here
    // are those of 1 mA through the part.
    EXPECT_EQ(LegPowerText({{100'000, mpq_class(1, 10'000), mpq_class(1, 8)},
                            {1'600'000, mpq_class(1, 625), mpq_class(1, 8)}}),
              "100R 100 \u00b5W (needs 0.125 W), 1K6 1.6 mW (needs 0.125 W)");
}

[[nodiscard]] Divider OnePerLeg(Milliohms top, Milliohms bottom) {
    // The two-argument constructor does not reduce the fraction, and GMP expects reduced ones in
    // arithmetic and comparison: 100'000 / 200'000 has to become 1/2 first.
    mpq_class ratio(bottom, top + bottom);
    ratio.canonicalize();
    return {Network::Part(top), Network::Part(bottom), ratio, 0};
}

// One warning covers the whole list and names only the highest power in it; an empty entry is
// passed over. The limit is inclusive: 125 mW doubled is exactly 0.25 W and gives no warning.
TEST(PowerWarningTest, WarnsOnceOfTheHottestPartTheUsualResistorWouldNotCarry) {
    // 7.45 W in the 6K8 of one divider, 3.87 W in the 7K5 of the other.
    EXPECT_EQ(PowerWarning({OnePerLeg(6'800'000, 150'000), OnePerLeg(9'900'000, 220'000)}, 230),
              "Warning: a part dissipates 7.45 W, more than the usual 0.25 W resistor carries "
              "with a margin of two.");
    // 12 V across 100R over 100R: 360 mW in each.
    EXPECT_EQ(PowerWarning({std::nullopt, OnePerLeg(100'000, 100'000)}, 12),
              "Warning: a part dissipates 360 mW, more than the usual 0.25 W resistor carries "
              "with a margin of two.");
    // 5 V across 100R over 100R: 62.5 mW in each, which a quarter-watt part carries twice over.
    EXPECT_EQ(PowerWarning({OnePerLeg(100'000, 100'000)}, 5), std::nullopt);
    // 125 mW in each, just carried; 156 mW in each, not.
    EXPECT_EQ(PowerWarning({OnePerLeg(50'000, 50'000)}, 5), std::nullopt);
    // Each 40R part has 2.5 V across it, so it takes 156.25 mW; doubled, that is 312.5 mW, above
    // 0.25 W.
    EXPECT_NE(PowerWarning({OnePerLeg(40'000, 40'000)}, 5), std::nullopt);
}

// Six figures are an upper limit, as trailing zeros are dropped: 455/138 is 3.297101..., which
// rounds to 3.29710 and is written 3.2971.
TEST(ReachedTextTest, RoundsTheExactValueToSixFigures) {
    EXPECT_EQ(ReachedText(mpq_class(33, 50)), "0.66");
    EXPECT_EQ(ReachedText(mpq_class(455, 138)), "3.2971");  // 5 V × 9K1 / 13K8
    EXPECT_EQ(ReachedText(mpq_class(1, 3)), "0.333333");
}

}  // namespace
}  // namespace zorvane
