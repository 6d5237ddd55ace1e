#include "divider_power.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"

namespace zorvane {
namespace {

struct RatingCase {
    std::string name;
    ExactValue watts;
    std::optional<ExactValue> rating;
};

void PrintTo(const RatingCase& c, std::ostream* out) {
    *out << c.name;
}

class RatingForTest : public testing::TestWithParam<RatingCase> {};

TEST_P(RatingForTest, IsTheSmallestCommonRatingWithAMarginOfTwo) {
    EXPECT_EQ(RatingFor(GetParam().watts), GetParam().rating);
}

INSTANTIATE_TEST_SUITE_P(
    Powers, RatingForTest,
    testing::Values(RatingCase{"Tiny", {1, 1'000'000}, ExactValue(1, 8)},
                    RatingCase{"HalfAnEighthJustCarried", {1, 16}, ExactValue(1, 8)},
                    RatingCase{"JustAboveHalfAnEighth", {1'000'001, 16'000'000}, ExactValue(1, 4)},
                    // A quarter-watt part carries at most an eighth of a watt.
                    RatingCase{"AnEighth", {1, 8}, ExactValue(1, 4)},
                    RatingCase{"AboveAnEighth", {63, 500}, ExactValue(1, 2)},
                    RatingCase{"OneAndAHalf", {3, 2}, ExactValue(3)},
                    RatingCase{"TwoAndAHalf", {5, 2}, ExactValue(5)},
                    RatingCase{"BeyondFiveWatts", {25'001, 10'000}, std::nullopt}),
    CaseName<RatingCase>);

TEST(PartPowerTest, NeedsMoreThanUsualAboveAQuarterWattRating) {
    EXPECT_FALSE((PartPower{1000, ExactValue(1, 8), ExactValue(1, 4)}.NeedsMoreThanUsual()));
    EXPECT_TRUE((PartPower{1000, ExactValue(1, 5), ExactValue(1, 2)}.NeedsMoreThanUsual()));
    EXPECT_TRUE((PartPower{1000, ExactValue(7), std::nullopt}.NeedsMoreThanUsual()));
}

[[nodiscard]] Network P(Milliohms value) {
    return Network::Part(value);
}

// Each value of a leg with 10 mA through it, in watts.
struct LegCase {
    std::string name;
    Network leg;
    std::vector<std::pair<Milliohms, ExactValue>> watts;
};

void PrintTo(const LegCase& c, std::ostream* out) {
    *out << c.name;
}

class LegPowerTest : public testing::TestWithParam<LegCase> {};

TEST_P(LegPowerTest, GivesEachValueWhatAPartOfItDissipates) {
    const std::vector<PartPower> parts = LegPower(GetParam().leg, ExactValue(1, 100));
    ASSERT_EQ(parts.size(), GetParam().watts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_EQ(parts[i].value, GetParam().watts[i].first);
        EXPECT_EQ(parts[i].watts, GetParam().watts[i].second) << parts[i].value;
        EXPECT_EQ(parts[i].rating, RatingFor(parts[i].watts));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Legs, LegPowerTest,
    testing::Values(
        // I²R: (10 mA)² × 1 kΩ.
        LegCase{"OnePart", P(1'000'000), {{1'000'000, ExactValue(1, 10)}}},
        // The same current through both, so the larger takes the more.
        LegCase{"InSeries",
                Network::Joined(Joint::Series, {P(3'000'000), P(1'000'000)}),
                {{1'000'000, ExactValue(1, 10)}, {3'000'000, ExactValue(3, 10)}}},
        // 3K || 1K is 750R, 7.5 V across both: V²/R, so the smaller takes the more.
        LegCase{"SideBySide",
                Network::Joined(Joint::Parallel, {P(3'000'000), P(1'000'000)}),
                {{1'000'000, ExactValue(9, 160)}, {3'000'000, ExactValue(3, 160)}}},
        // Two equal parts share the current: each a quarter of what one part alone takes.
        LegCase{"EqualPartsSideBySide",
                Network::Joined(Joint::Parallel, {P(2'000'000), P(2'000'000)}),
                {{2'000'000, ExactValue(1, 20)}}}),
    CaseName<LegCase>);

// 230 V across 6K8 over 150R: 33.1 mA, 7.45 W in the 6K8, more than a 5 W part carries with a
// margin of two, and 164 mW in the 150R, which needs a 0.5 W part.
TEST(PowerOfTest, SplitsTheInputAcrossBothLegs) {
    const Divider divider{P(6'800'000), P(150'000), ExactValue(3, 139), 0};
    const DividerPower power = PowerOf(divider, 230);
    ASSERT_EQ(power.top.size(), 1U);
    ASSERT_EQ(power.bottom.size(), 1U);
    // (230 V / 6950 Ω)² × R, in lowest terms.
    EXPECT_EQ(power.top[0].watts, ExactValue(143'888, 19'321));
    EXPECT_EQ(power.top[0].rating, std::nullopt);
    EXPECT_EQ(power.bottom[0].watts, ExactValue(3174, 19'321));
    EXPECT_EQ(power.bottom[0].rating, ExactValue(1, 2));
}

}  // namespace
}  // namespace zorvane
