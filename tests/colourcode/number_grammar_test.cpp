/*
 * Pins the number grammar that ReadNumber accepts and the three ways a read can end. A text may
 * have blanks at both ends, one sign, digits with at most one point, and an exponent whose digits
 * may be missing; anything else is NotANumber. Well-formed texts are Ok or OutOfRange depending on
 * the size of the complete value. The table drives one parameterised test, and the sign of zero
 * has its own.
 */
#include "number_grammar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "case_name.h"

namespace zorvane {
namespace {

using Status = NumberRead::Status;

// The two ends of the range are treated differently: a value too large for a double is OutOfRange,
// while one too small is Ok and reads as zero. Mantissa and exponent count together, so "1000e306"
// is 1e309 and fails, although 1e306 alone would fit, and 1e23 written out with "e-20" is simply
// 1000.
struct GrammarCase {
    std::string_view name;
    std::string_view text;
    Status status;
    // The 0.0 in the rows with another status is only a filler and says nothing about what
    // ReadNumber leaves in value.
    double value;  // checked when status is Ok
};

// clang-format off
const GrammarCase kGrammarCases[] = {
    {"Integer",               "470",        Status::Ok,         470.0},
    {"Fraction",              "4.7",        Status::Ok,         4.7},
    {"PointFirst",            ".47",        Status::Ok,         0.47},
    {"PointLast",             "47.",        Status::Ok,         47.0},
    {"PointAlone",            ".",          Status::Ok,         0.0},
    {"SignedPointAlone",      "-.",         Status::Ok,         0.0},
    {"PlusSign",              "+4.7",       Status::Ok,         4.7},
    {"MinusSign",             "-4.7",       Status::Ok,         -4.7},
    {"Blanks",                "  4.7  ",    Status::Ok,         4.7},
    {"Exponent",              "1.5E3",      Status::Ok,         1500.0},
    {"LowerExponent",         "1.5e3",      Status::Ok,         1500.0},
    {"SignedExponent",        "15e-1",      Status::Ok,         1.5},
    {"PlusExponent",          "15e+1",      Status::Ok,         150.0},
    {"ExponentWithoutDigits", "4.7E",       Status::Ok,         4.7},
    {"SignedEmptyExponent",   "4.7E-",      Status::Ok,         4.7},
    {"PointBeforeExponent",   ".E5",        Status::Ok,         0.0},
    {"LeadingZeros",          "007",        Status::Ok,         7.0},
    // 2^53 + 1 lies halfway between two doubles; the even one wins.
    {"RoundsHalfToEven",      "9007199254740993", Status::Ok,   9007199254740992.0},
    {"LongMantissa",          "100000000000000000000000e-20", Status::Ok, 1000.0},
    {"ZerosThenExponent",     "0.000000000000000000000000000000001e330", Status::Ok, 1e297},
    {"LargestDouble",         "1.7976931348623157e308", Status::Ok,
                                                  std::numeric_limits<double>::max()},
    {"BelowSmallestDouble",   "1e-400",     Status::Ok,         0.0},
    {"HugeNegativeExponent",  "1e-99999999999999999999", Status::Ok, 0.0},
    {"ZeroHugeExponent",      "0e99999999999999999999", Status::Ok,  0.0},
    {"AboveLargestDouble",    "1.7976931348623159e308", Status::OutOfRange, 0.0},
    // The digits, not the exponent alone, decide which end of the range a value leaves by.
    {"DigitsPushPastLargest", "1000e306",   Status::OutOfRange, 0.0},
    {"ZerosPullBelowSmallest","0.0001e-330",Status::Ok,         0.0},
    {"HugeExponent",          "1e400",      Status::OutOfRange, 0.0},
    {"NegativeHugeExponent",  "-1e400",     Status::OutOfRange, 0.0},
    {"HugeExponentDigits",    "1e99999999999999999999", Status::OutOfRange, 0.0},
    {"Empty",                 "",           Status::NotANumber, 0.0},
    {"BlanksOnly",            "   ",        Status::NotANumber, 0.0},
    {"SignOnly",              "+",          Status::NotANumber, 0.0},
    {"ExponentOnly",          "E5",         Status::NotANumber, 0.0},
    {"SignThenExponent",      "-e5",        Status::NotANumber, 0.0},
    {"TabIsNoBlank",          "\t4.7",      Status::NotANumber, 0.0},
    {"InnerBlank",            "4 7",        Status::NotANumber, 0.0},
    {"BlankAfterSign",        "- 4",        Status::NotANumber, 0.0},
    {"TwoPoints",             "4..7",       Status::NotANumber, 0.0},
    {"DecimalComma",          "4,7",        Status::NotANumber, 0.0},
    {"TwoSigns",              "--4",        Status::NotANumber, 0.0},
    {"TwoExponents",          "1e2e3",      Status::NotANumber, 0.0},
    {"PointInExponent",       "1e2.5",      Status::NotANumber, 0.0},
    {"Hexadecimal",           "0x10",       Status::NotANumber, 0.0},
    {"Infinity",              "inf",        Status::NotANumber, 0.0},
    {"NotANumberWord",        "nan",        Status::NotANumber, 0.0},
    {"TrailingLetter",        "4.7K",       Status::NotANumber, 0.0},
};
// clang-format on

class ReadNumberTest : public testing::TestWithParam<GrammarCase> {};

TEST_P(ReadNumberTest, Reads) {
    const GrammarCase& c = GetParam();
    const NumberRead read = ReadNumber(c.text);
    EXPECT_EQ(read.status, c.status);
    if (c.status == Status::Ok) {
        // Exact equality on purpose of the table: the result must be the double nearest to the
        // text, so a last-bit error fails. It cannot see the sign of a zero, because -0.0 == 0.0.
        EXPECT_EQ(read.value, c.value);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadNumberTest, testing::ValuesIn(kGrammarCases),
                         CaseName<GrammarCase>);

// Stands beside the parameterised cases without a clash, since those are registered under the
// prefix "Texts/".
TEST(ReadNumberTest, KeepsSignOfZero) {
    EXPECT_TRUE(std::signbit(ReadNumber("-0").value));
    // The sign must survive even when the digits are lost to underflow, not just when the text
    // spells a zero.
    EXPECT_TRUE(std::signbit(ReadNumber("-1e-400").value));
}

}  // namespace
}  // namespace zorvane
