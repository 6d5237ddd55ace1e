#include "figure_texts.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>

#include "case_name.h"
#include "rounding_oracle.h"

namespace zorvane {
namespace {

struct PercentCase {
    std::string name;
    mpq_class share;
    std::string text;
};

void PrintTo(const PercentCase& c, std::ostream* out) {
    *out << c.name;
}

[[nodiscard]] mpq_class Fraction(const char* numerator, const char* denominator) {
    return {mpz_class(numerator), mpz_class(denominator)};
}

class SignedPercentTextTest : public testing::TestWithParam<PercentCase> {};

// GMP works on fractions in lowest terms; the cases are written as they read.
[[nodiscard]] mpq_class Lowest(mpq_class value) {
    value.canonicalize();
    return value;
}

TEST_P(SignedPercentTextTest, WritesThePercentAsPeopleDo) {
    EXPECT_EQ(SignedPercentText(Lowest(GetParam().share)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Shares, SignedPercentTextTest,
    testing::Values(
        PercentCase{"Exact", 0, "+0%"}, PercentCase{"Above", {22, 1000}, "+2.2%"},
        PercentCase{"Below", {-125, 1'000'000}, "-0.0125%"},
        PercentCase{"ThreeFigures", {2, 3}, "+66.7%"},
        PercentCase{"ZerosAfterTheLastFigureLeftOut", {1, 5}, "+20%"},
        // 0.1235% lies half way: the exact value rounds away from 0, where its double
        // (0.12349999...) would round down.
        PercentCase{"TieRoundsAwayFromZero", {1235, 1'000'000}, "+0.124%"},
        PercentCase{"NegativeTieRoundsAwayFromZero", {-1235, 1'000'000}, "-0.124%"},
        PercentCase{"RoundsUpToTheNextPowerOfTen", {9996, 100'000}, "+10%"},
        // Printed as "+9.9e+03%" by the three figures of a double.
        PercentCase{"ThousandsGrouped", 99, "+9,900%"},
        PercentCase{"Millions", {99700, 3}, "+3,320,000%"},
        // Printed as "+1.88e-07%" by the three figures of a double.
        PercentCase{"SmallInPlainDecimals", {188, mpz_class("100000000000")}, "+0.000000188%"},
        // The four-part row of combine 61.899 --series E48 --max 4, once "+0%".
        PercentCase{"TooSmallForTwelveDecimalsIsNoZero", Fraction("1", "1581152244499"),
                    "+0.0000000000632%"},
        // The four-part row of combine 5M600001199 --series E12 --max 4, once "+0%".
        PercentCase{"TinyBelowKeepsItsSign", Fraction("-77", "154128833000077"), "-0.00000000005%"},
        PercentCase{"FarBelowAnyTolerance", Fraction("-168", "1000000000000000000"),
                    "-0.0000000000000168%"}),
    CaseName<PercentCase>);

struct DecimalCase {
    std::string name;
    mpq_class value;
    int figures;
    std::string text;
};

void PrintTo(const DecimalCase& c, std::ostream* out) {
    *out << c.name;
}

class DecimalTextTest : public testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalTextTest, WritesPlainDecimals) {
    EXPECT_EQ(DecimalText(Lowest(GetParam().value), GetParam().figures), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, DecimalTextTest,
                         testing::Values(DecimalCase{"Exact", {33, 10}, 6, "3.3"},
                                         DecimalCase{"Rounded", {4550, 1380}, 6, "3.2971"},
                                         DecimalCase{"Whole", 1320, 6, "1,320"},
                                         DecimalCase{"Zero", 0, 6, "0"},
                                         DecimalCase{"SignLeftOut", {-1, 2}, 3, "0.5"}),
                         CaseName<DecimalCase>);

// Random shares from a part in 10^30 to 10^8 times the whole, either sign: every text is the
// share in percent rounded to three figures.
TEST(SignedPercentTextTest, AgreesWithTheExactShareRounded) {
    std::mt19937_64 random(20'240'530);
    std::uniform_int_distribution<int> digits(1, 30);
    std::uniform_int_distribution<int> digit(0, 9);
    const auto number = [&](int count) {
        std::string text(1, static_cast<char>('1' + digit(random) % 9));
        for (int i = 1; i < count; ++i) {
            text += static_cast<char>('0' + digit(random));
        }
        return mpz_class(text);
    };
    for (int i = 0; i < 5000; ++i) {
        mpq_class share(number(digits(random)), number(digits(random)));
        share.canonicalize();
        if (digit(random) < 5) {
            share = -share;
        }
        const std::string text = SignedPercentText(share);
        EXPECT_TRUE(IsRoundedFrom(text, share * 100, kErrorFigures)) << text;
        EXPECT_EQ(text.front(), sgn(share) < 0 ? '-' : '+') << text;
        EXPECT_EQ(text.find('e'), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace zorvane
