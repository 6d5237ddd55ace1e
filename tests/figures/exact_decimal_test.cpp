/*
 * Checks that ExactDecimal turns typed decimal text into the exact fraction it denotes, with no
 * double in between, and throws std::invalid_argument for text it does not accept. ExactPowerOfTen
 * is checked for zero, positive and negative exponents.
 */
#include "exact_decimal.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include "case_name.h"

namespace zorvane {
namespace {

struct DecimalCase {
    std::string name;
    std::string text;
    // Must be written in lowest terms, since GMP compares fractions in that form and the test does
    // not reduce it: 1.5e-3 is 15/10000, given here as 3/2000.
    mpq_class value;
};

void PrintTo(const DecimalCase& c, std::ostream* out) {
    *out << c.name;
}

class ExactDecimalTest : public testing::TestWithParam<DecimalCase> {};

TEST_P(ExactDecimalTest, ReadsTheValueTyped) {
    EXPECT_EQ(ExactDecimal(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Texts, ExactDecimalTest,
                         testing::Values(DecimalCase{"Whole", "5", 5},
                                         DecimalCase{"NoDoubleHoldsIt", "3.3", {33, 10}},
                                         DecimalCase{"Negative", "-0.25", {-1, 4}},
                                         DecimalCase{"PointFirst", ".5", {1, 2}},
                                         DecimalCase{"PointLast", "2.", 2},
                                         DecimalCase{"Exponent", "1.5e-3", {3, 2000}},
                                         DecimalCase{"ExponentUp", "12e3", 12000},
                                         // More figures than a double holds, all of them kept.
                                         DecimalCase{"EighteenFigures",
                                                     "0.333333333333333333",
                                                     {mpz_class("333333333333333333"),
                                                      mpz_class("1000000000000000000")}},
                                         DecimalCase{"Zero", "0", 0}),
                         CaseName<DecimalCase>);

TEST(ExactDecimalTest, RefusesWhatIsNoPlainDecimal) {
    // Near misses of the accepted forms: 12e3 is read but 1e+5 is not, and 1e9999999 is refused
    // although it has the same shape as 12e3.
    for (const char* text :
         {"", "-", ".", "e5", "1e", "1e+5", "+1", "1 ", "1,5", "0x10", "1e9999999"}) {
        EXPECT_THROW(static_cast<void>(ExactDecimal(text)), std::invalid_argument) << text;
    }
}

TEST(ExactPowerOfTenTest, GoesBothWays) {
    EXPECT_EQ(ExactPowerOfTen(0), 1);
    EXPECT_EQ(ExactPowerOfTen(3), 1000);
    // A negative exponent must give a true fraction, 1/100, not a rounded value.
    EXPECT_EQ(ExactPowerOfTen(-2), mpq_class(1, 100));
}

}  // namespace
}  // namespace zorvane
