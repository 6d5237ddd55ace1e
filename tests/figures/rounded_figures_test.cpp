/*
 * Checks the rounding of exact fractions to a number of significant figures. RoundToFigures splits
 * a value into sign, digits and exponent, which are compared one by one; PlainDecimal then writes
 * that result out for people, and NearestDouble turns it into a double. Several cases are values
 * where going through a double first would spoil the last figures.
 */
#include "rounded_figures.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include "case_name.h"

namespace zorvane {
namespace {

struct RoundCase {
    std::string name;
    mpq_class value;
    int figures;
    // The sign is kept apart from the text: -2/3 to three figures sets this flag, yet its plain
    // form is 0.667.
    bool negative;
    // Holds as many digits as were asked for, padded with zeros: 5 to six figures is 500000,
    // though its plain form is just 5.
    std::string digits;
    // The power of ten of the first digit: 188 with exponent -7 means 1.88e-7.
    long exponent;
    std::string plain;
};

void PrintTo(const RoundCase& c, std::ostream* out) {
    *out << c.name;
}

class RoundToFiguresTest : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundToFiguresTest, RoundsTheExactValue) {
    const RoundCase& c = GetParam();
    // GMP works on fractions in lowest terms; the cases are written as they read.
    mpq_class value = c.value;
    value.canonicalize();
    const RoundedFigures rounded = RoundToFigures(value, c.figures);
    EXPECT_EQ(rounded.negative, c.negative);
    EXPECT_EQ(rounded.digits, c.digits);
    EXPECT_EQ(rounded.exponent, c.exponent);
    EXPECT_EQ(PlainDecimal(rounded), c.plain);
}

// Among the cases, 9.999 to three figures carries over to 10.0, so the digits become 100 and the
// exponent rises from 0 to 1. The tie -0.025 to one figure goes away from zero and gives 3, not 2.
INSTANTIATE_TEST_SUITE_P(
    Values, RoundToFiguresTest,
    testing::Values(
        // 103400/247 ohm, the three-part network of combine 416R862 --series E3: its double
        // gives 418.623481781376.
        RoundCase{"LastFigureFromTheExactValue",
                  {103400, 247},
                  15,
                  false,
                  "418623481781377",
                  2,
                  "418.623481781377"},
        // 5300/47 percent, nearest 4M7 --series E3 above: its double gives ...808.
        RoundCase{"LastFigureFromTheExactPercent",
                  {5300, 47},
                  15,
                  false,
                  "112765957446809",
                  2,
                  "112.765957446809"},
        // 99700/3, whose double prints 33233.33333333333.
        RoundCase{
            "NoNoiseOfDoubles", {99700, 3}, 15, false, "332333333333333", 4, "33,233.3333333333"},
        // A part of 99.999999999999G for 1 ohm, in percent: its double prints 9999999999899.898.
        RoundCase{"NoNoiseInLargeValues",
                  {mpz_class("99999999998999"), 10},
                  15,
                  false,
                  "999999999989990",
                  12,
                  "9,999,999,999,899.9"},
        RoundCase{"Negative", {-2, 3}, 3, true, "667", -1, "0.667"},
        RoundCase{"BelowOne", {188, 1'000'000'000}, 3, false, "188", -7, "0.000000188"},
        RoundCase{"CarryToTheNextPower", {9999, 1000}, 3, false, "100", 1, "10"},
        RoundCase{"TieAwayFromZero", {-25, 1000}, 1, true, "3", -2, "0.03"},
        RoundCase{"WholeGrouped", 1234567, 3, false, "123", 6, "1,230,000"},
        RoundCase{"FewerFiguresThanAsked", 5, 6, false, "500000", 0, "5"}),
    CaseName<RoundCase>);

// Zero has no first significant digit and so no exponent; callers must deal with it before
// rounding.
TEST(RoundToFiguresTest, ZeroHasNoFigures) {
    EXPECT_THROW(static_cast<void>(RoundToFigures(0, 3)), std::invalid_argument);
}

// EXPECT_EQ compares doubles exactly, so a result that is off by the last bit fails.
TEST(NearestDoubleTest, IsTheRoundedValue) {
    EXPECT_EQ(NearestDouble(RoundToFigures(mpq_class(103400, 247), 15)), 418.623481781377);
    EXPECT_EQ(NearestDouble(RoundToFigures(mpq_class(-33, 50), 15)), -0.66);
    EXPECT_EQ(NearestDouble(RoundToFigures(mpq_class(632, 1), 3)), 632.0);
    EXPECT_EQ(NearestDouble(RoundToFigures(mpq_class(1, 1'000'000'000), 3)), 1e-9);
}

}  // namespace
}  // namespace zorvane
