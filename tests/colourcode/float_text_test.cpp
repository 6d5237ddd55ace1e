/*
 * Pins how FloatToStr writes a double: at most 15 significant digits without trailing zeros, plain
 * decimals below 1E15, and a capital E without a plus sign from there on. Infinities and NaN
 * become words, and negative zero loses its sign. Each table row runs as a test of its own.
 */
#include "float_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>

#include "case_name.h"

namespace zorvane {
namespace {

struct FloatCase {
    std::string_view name;
    double value;
    // Rounding to 15 digits comes before the choice of form: 999999999999999.9 rounds up to 1E15
    // and so takes the exponent form, while 999999999999999.0 stays plain.
    std::string_view text;
};

// clang-format off
const FloatCase kFloatCases[] = {
    {"Whole",                  470000.0,              "470000"},
    {"TwoDigits",              47.0,                  "47"},
    {"Zero",                   0.0,                   "0"},
    {"NegativeZero",           -0.0,                  "0"},
    {"Fraction",               1.5,                   "1.5"},
    {"BelowOne",               0.25,                  "0.25"},
    {"LeadingFractionZeros",   0.00125,               "0.00125"},
    {"Negative",               -2.5,                  "-2.5"},
    // A figure such as 1.1 * 100 misses the whole number by an ulp; 15 digits hide it.
    {"ProductError",           1.1 * 100.0,           "110"},
    {"ProductErrorBelow",      1.005 * 100.0,         "100.5"},
    {"BinaryFraction",         0.1 + 0.2,             "0.3"},
    {"FifteenDigitsFixed",     999999999999999.0,     "999999999999999"},
    {"FifteenSignificant",     12345678901234.5,      "12345678901234.5"},
    {"RoundsUpToExponentForm", 999999999999999.9,     "1E15"},
    {"ExponentForm",           1e15,                  "1E15"},
    {"ExponentFormFraction",   4.7e16,                "4.7E16"},
    {"ExponentFormRounded",    9007199254740992.0,    "9.00719925474099E15"},
    {"LargeExponent",          1e100,                 "1E100"},
    {"Infinity",               std::numeric_limits<double>::infinity(),  "INF"},
    {"NegativeInfinity",       -std::numeric_limits<double>::infinity(), "-INF"},
    {"NotANumber",             std::numeric_limits<double>::quiet_NaN(), "NAN"},
};
// clang-format on

class FloatToStrTest : public testing::TestWithParam<FloatCase> {};

TEST_P(FloatToStrTest, Writes) {
    // Compares the whole text, so an extra zero, a plus sign or a lower-case e would fail.
    EXPECT_EQ(FloatToStr(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, FloatToStrTest, testing::ValuesIn(kFloatCases),
                         CaseName<FloatCase>);

}  // namespace
}  // namespace zorvane
