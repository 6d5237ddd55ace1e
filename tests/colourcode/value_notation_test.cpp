/*
 * Pins how texts such as "4K7" are checked and turned into figures, where the letter stands for
 * the decimal point and sets the scale. ValidValue tests the range, IsAcceptedValue whether the
 * band code can draw the value, and FigureText gives hundredths of an ohm as text. One table feeds
 * these checks twice, first under the locale in force and then under one with a decimal comma.
 * Separate tests cover the upper-casing and the message for a refused value.
 */
#include "value_notation.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <stdexcept>
#include <string>
#include <string_view>

#include "case_name.h"

namespace zorvane {
namespace {

// The range check reads the letter as a plain point and ignores its scale: K47 counts as 0.47 and
// fails the five-band range, although it means 470 ohms and 470R passes. The limits themselves are
// outside, so R01 fails for four bands and R99 for five. Acceptance asks for more than range:
// "4.7" is in range for both codes but has no letter, and R995 gives 99.5, which no digit bands
// can show.
struct NotationCase {
    std::string_view name;
    std::string_view text;
    bool valid4;              // ValidValue, 4-band code
    bool valid5;              // ValidValue, 5-band code
    bool accepted4;           // IsAcceptedValue, 4-band code
    bool accepted5;           // IsAcceptedValue, 5-band code
    // 4K7 is 4700 ohms and so "470000". The longest drawable figures have 13 digits for four
    // bands, from 99000M, and 14 for five, from 999000M.
    std::string_view figure;  // expected FigureText; empty when not checked
};

// clang-format off
const NotationCase kNotationCases[] = {
    {"FourK7",               "4K7",      true,  true,  true,  true,  "470000"},
    {"R47",                  "R47",      true,  false, true,  false, "47"},
    {"R01AtFourBandFloor",   "R01",      false, false, false, false, ""},
    {"R99AtFiveBandFloor",   "R99",      true,  false, true,  false, "99"},
    {"R10SmallestFourBand",  "R10",      true,  false, true,  false, "10"},
    {"OneR",                 "1R",       true,  true,  true,  true,  "100"},
    {"OneR0",                "1R0",      true,  true,  true,  true,  "100"},
    {"K47ScaleIgnored",      "K47",      true,  false, true,  false, "47000"},
    {"K01ScaleIgnored",      "K01",      false, false, false, false, ""},
    {"FourSevenZeroR",       "470R",     true,  true,  true,  true,  "47000"},
    {"FourM7",               "4M7",      true,  true,  true,  true,  "470000000"},
    {"TenM",                 "10M",      true,  true,  true,  true,  "1000000000"},
    {"PlusSign",             "+4K7",     true,  true,  true,  true,  "470000"},
    {"LeadingBlank",         " 4K7",     true,  true,  true,  true,  "470000"},
    {"TrailingBlank",        "4K7 ",     true,  true,  true,  true,  "470000"},
    {"MinusSign",            "-4K7",     false, false, false, false, ""},
    {"DecimalPoint",         "4.7",      true,  true,  false, false, ""},
    {"PointAndLetter",       "4.7K",     false, false, false, false, ""},
    {"NoLetter",             "47",       true,  true,  false, false, ""},
    {"LetterTwice",          "4K7K",     false, false, false, false, ""},
    {"TwoLetters",           "1R2K",     false, false, false, false, ""},
    {"LetterOnly",           "R",        false, false, false, false, ""},
    {"Empty",                "",         false, false, false, false, ""},
    {"LowerCaseLetter",      "4k7",      false, false, false, false, ""},
    {"Exponent",             "1K0E3",    true,  true,  true,  true,  "100000000"},
    {"ExponentWithoutDigits","4K7E",     true,  true,  true,  true,  "470000"},
    {"TruncatedDigits",      "4K79",     true,  true,  true,  true,  "479000"},
    // Values the code has no bands for pass the range check but are not drawn.
    {"OneDigitFigure",       "R02",      true,  false, false, false, "2"},
    {"FigureWithFraction",   "R015",     true,  false, false, false, "1.5"},
    {"FiveBandFraction",     "R995",     true,  true,  false, false, "99.5"},
    {"FineFraction",         "1R005",    true,  true,  false, false, "100.5"},
    {"LargestFourBand",      "99000M",   true,  true,  true,  true,  "9900000000000"},
    {"FourteenDigits",       "100000M",  true,  true,  false, true,  "10000000000000"},
    {"LargestFiveBand",      "999000M",  true,  true,  false, true,  "99900000000000"},
    {"FifteenDigits",        "1000000M", true,  true,  false, false, "100000000000000"},
    {"ExponentFormFigure",   "10000000M",true,  true,  false, false, "1E15"},
    {"NumberBeyondDouble",   "1R0E400",  false, false, false, false, ""},
    {"FigureBeyondDouble",   "1M0E301",  true,  true,  false, false, ""},
    {"NumberBelowDouble",    "1R0E-400", false, false, false, false, ""},
};
// clang-format on

void CheckNotationCase(const NotationCase& c) {
    EXPECT_EQ(ValidValue(c.text, BandCode::FourBand), c.valid4);
    EXPECT_EQ(ValidValue(c.text, BandCode::FiveBand), c.valid5);
    EXPECT_EQ(IsAcceptedValue(c.text, BandCode::FourBand), c.accepted4);
    EXPECT_EQ(IsAcceptedValue(c.text, BandCode::FiveBand), c.accepted5);
    // FigureText throws for a text without a letter, such as the "47" row, so rows without a
    // figure must not reach it.
    if (!c.figure.empty()) {
        EXPECT_EQ(FigureText(c.text), c.figure);
    }
}

class NotationTest : public testing::TestWithParam<NotationCase> {};

TEST_P(NotationTest, ChecksAndFigure) {
    CheckNotationCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Texts, NotationTest, testing::ValuesIn(kNotationCases),
                         CaseName<NotationCase>);

// The program runs under the user's locale; a decimal comma there must not change what a
// value text means.
class NotationUnderCommaLocaleTest : public NotationTest {
  protected:
    // Setting a named global locale also changes the C locale, so both stream-based and C-style
    // number conversions would see the comma.
    void SetUp() override {
        constexpr const char* kCommaLocale = "de_DE.UTF-8";
        try {
            // The inner constructor throws for a locale the system lacks, before the global one is
            // touched; the test is then skipped instead of failed.
            std::locale::global(std::locale(kCommaLocale));
        } catch (const std::runtime_error&) {
            GTEST_SKIP() << "locale " << kCommaLocale << " is not installed";
        }
        // Makes sure the comma is really in force; otherwise the table would pass without testing
        // anything new.
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }

    // Runs after a skipped SetUp too. Tests share one process, so the comma locale would otherwise
    // leak into later ones.
    void TearDown() override { std::locale::global(std::locale::classic()); }
};

// A TEST_P belongs to its own fixture, so the body and the instantiation are repeated here to run
// the table under the derived SetUp.
TEST_P(NotationUnderCommaLocaleTest, ChecksAndFigure) {
    CheckNotationCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Texts, NotationUnderCommaLocaleTest, testing::ValuesIn(kNotationCases),
                         CaseName<NotationCase>);

TEST(FigureTextTest, RefusesTextWithoutNotationLetter) {
    EXPECT_THROW(static_cast<void>(FigureText("47")), std::invalid_argument);
    // Holding a K is not enough: the X leaves a text that does not read as a number.
    EXPECT_THROW(static_cast<void>(FigureText("4X7K")), std::invalid_argument);
}

// Upper-casing goes beyond ASCII but stays selective. The division sign lies among the small Latin
// letters and must not be shifted with them, y with diaeresis has its capital outside that block,
// and Greek is left alone. An incomplete UTF-8 sequence comes back unchanged instead of raising an
// error.
struct UpperCaseCase {
    std::string_view name;
    std::string_view text;
    std::string_view upper;
};

// clang-format off
const UpperCaseCase kUpperCaseCases[] = {
    {"AsciiLetters",        "4k7 abc xyz", "4K7 ABC XYZ"},
    {"AlreadyUpper",        "4K7 INVALID", "4K7 INVALID"},
    {"Punctuation",         "r.0,@[`{",    "R.0,@[`{"},
    {"LatinSmallLetters",   "\u00e0\u00e9\u00f1\u00f6\u00fe", "\u00c0\u00c9\u00d1\u00d6\u00de"},
    {"SharpSStays",         "\u00df",      "\u00df"},
    {"DivisionSignStays",   "\u00f7",      "\u00f7"},
    {"MicroSignStays",      "\u00b5",      "\u00b5"},
    {"YWithDiaeresis",      "\u00ff",      "\u0178"},
    {"CodePageExtras",      "\u0153\u0161\u017e", "\u0152\u0160\u017d"},
    {"GreekUntouched",      "\u03b1",      "\u03b1"},
    {"BrokenUtf8PassesOn",  "\xc3",        "\xc3"},
};
// clang-format on

class UpperCaseTest : public testing::TestWithParam<UpperCaseCase> {};

TEST_P(UpperCaseTest, Converts) {
    EXPECT_EQ(UpperCase(GetParam().text), GetParam().upper);
}

INSTANTIATE_TEST_SUITE_P(Texts, UpperCaseTest, testing::ValuesIn(kUpperCaseCases),
                         CaseName<UpperCaseCase>);

// The value text opens the message, and the line breaks must survive the upper-casing.
TEST(InvalidValueMessageTest, WholeMessageUpperCased) {
    EXPECT_EQ(InvalidValueMessage("4.7"),
              "4.7 INVALID VALUE\nMUST CONTAIN R K OR M\nIN PLACE OF THE DECIMAL POINT.\n\n"
              "E.G. R47 470R 4K7 4M7 ETC.\n\n4 BAND RESISTORS BETWEEN\nR01 AND M99 ONLY ARE "
              "VALID\n\n5 BAND RESISTORS BETWEEN\n1R AND 999000M ONLY ARE VALID.");
}

TEST(InvalidValueMessageTest, ValueTextIsUpperCasedToo) {
    // 18 characters cover "4K7 INVALID VALUE" and its line break, so only the part that holds the
    // value is compared.
    EXPECT_EQ(InvalidValueMessage("4k7").substr(0, 18), "4K7 INVALID VALUE\n");
}

TEST(InvalidValueMessageTest, EmptyTextStartsWithBlank) {
    EXPECT_EQ(InvalidValueMessage("").substr(0, 15), " INVALID VALUE\n");
}

}  // namespace
}  // namespace zorvane
