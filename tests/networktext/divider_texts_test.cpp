#include "divider_texts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zorvane {
namespace {

struct GoalCase {
    std::string name;
    double first;   // the ratio, or the input voltage
    double second;  // the output voltage; negative: a ratio case
    std::optional<std::string> refusal;
};

class DividerGoalTest : public testing::TestWithParam<GoalCase> {};

TEST_P(DividerGoalTest, RefusesWhatNoDividerGives) {
    const GoalCase& c = GetParam();
    const auto refusal = c.second < 0 ? RatioRefusal(c.first) : VoltagesRefusal(c.first, c.second);
    EXPECT_EQ(refusal, c.refusal);
}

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
                 "The output voltage must lie between 0 V and the input's 5 V, not at 0 V."}),
    [](const testing::TestParamInfo<GoalCase>& param) { return param.param.name; });

TEST(DividerTextsTest, NamesTheSpreadAndTheSeries) {
    EXPECT_EQ(
        NoDividerSentence(ESeries::E3, DividerAim{mpq_class(1, 2), 1'234'000, mpq_class(101, 100)}),
        "No divider of E3 values keeps R1 + R2 within a factor of 1.01 of 1.234 kΩ.");
}

TEST(ReachedTextTest, RoundsTheExactValueToSixFigures) {
    EXPECT_EQ(ReachedText(mpq_class(33, 50)), "0.66");
    EXPECT_EQ(ReachedText(mpq_class(455, 138)), "3.2971");  // 5 V × 9K1 / 13K8
    EXPECT_EQ(ReachedText(mpq_class(1, 3)), "0.333333");
}

}  // namespace
}  // namespace zorvane
