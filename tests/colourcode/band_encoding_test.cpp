/*
 * Follows a resistor value from its text to its colour bands. IsAcceptedValue checks the text,
 * FigureText turns it into a string of digits counting hundredths of an ohm, and EncodeBands and
 * Description turn that figure into colour indices and a readable line. A second table holds
 * figures that must be refused, and a last test walks through figure lengths to keep the indices
 * inside the colour tables.
 */
#include "band_encoding.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include <vector>
#include "case_name.h"

#include "value_notation.h"

namespace zorvane {
namespace {

// Colour indices, equal to the digit each colour stands for. They are written out as plain numbers
// so that a reordered colour table shows up as a failure.
constexpr int kBlack = 0;
constexpr int kBrown = 1;
constexpr int kRed = 2;
constexpr int kOrange = 3;
constexpr int kYellow = 4;
constexpr int kGreen = 5;
constexpr int kBlue = 6;
constexpr int kViolet = 7;
constexpr int kWhite = 9;

constexpr auto kFour = BandCode::FourBand;
constexpr auto kFive = BandCode::FiveBand;
// What the choice means depends on the code: First and Second are gold and silver with four bands,
// brown and red with five.
constexpr auto kFirst = ToleranceChoice::First;
constexpr auto kSecond = ToleranceChoice::Second;

struct EncodingCase {
    std::string_view name;
    std::string_view text;
    BandCode code;
    ToleranceChoice tolerance;
    // Hundredths of an ohm without leading zeros: R47 is 47, and 4K7 is 470000.
    std::string_view figure;
    // Digits and multiplier only. The tolerance band depends on the choice, not on the figure, and
    // appears only in the description.
    std::vector<int> bands;
    // Begins with a blank but does not end with one.
    std::string_view description;
};

// clang-format off
const EncodingCase kEncodingCases[] = {
    {"FourK7_4", "4K7", kFour, kFirst, "470000", {kYellow, kViolet, kRed},
     " Yellow - Violet - Red - Gold"},
    {"R47_4", "R47", kFour, kFirst, "47", {kYellow, kViolet, kSilver},
     " Yellow - Violet - Silver - Gold"},
    {"OneR0_4", "1R0", kFour, kFirst, "100", {kBrown, kBlack, kGold},
     " Brown - Black - Gold - Gold"},
    {"FourR7_4", "4R7", kFour, kFirst, "470", {kYellow, kViolet, kGold},
     " Yellow - Violet - Gold - Gold"},
    {"HundredR_4", "100R", kFour, kFirst, "10000", {kBrown, kBlack, kBrown},
     " Brown - Black - Brown - Gold"},
    {"FortySevenK_4", "47K", kFour, kFirst, "4700000", {kYellow, kViolet, kOrange},
     " Yellow - Violet - Orange - Gold"},
    {"TenM_4", "10M", kFour, kFirst, "1000000000", {kBrown, kBlack, kBlue},
     " Brown - Black - Blue - Gold"},
    {"FourK75_4", "4K75", kFour, kFirst, "475000", {kYellow, kViolet, kRed},
     " Yellow - Violet - Red - Gold"},
    {"FourK79Truncated_4", "4K79", kFour, kFirst, "479000", {kYellow, kViolet, kRed},
     " Yellow - Violet - Red - Gold"},
    {"LargestFourBand_4", "99000M", kFour, kFirst, "9900000000000", {kWhite, kWhite, kWhite},
     " White - White - White - Gold"},
    {"FourK7Second_4", "4K7", kFour, kSecond, "470000", {kYellow, kViolet, kRed},
     " Yellow - Violet - Red - Silver"},
    {"FourK7_5", "4K7", kFive, kFirst, "470000", {kYellow, kViolet, kBlack, kBrown},
     " Yellow - Violet - Black - Brown - Brown"},
    {"FourK75_5", "4K75", kFive, kFirst, "475000", {kYellow, kViolet, kGreen, kBrown},
     " Yellow - Violet - Green - Brown - Brown"},
    {"FourK79_5", "4K79", kFive, kFirst, "479000", {kYellow, kViolet, kWhite, kBrown},
     " Yellow - Violet - White - Brown - Brown"},
    {"OneR0_5", "1R0", kFive, kFirst, "100", {kBrown, kBlack, kBlack, kSilver},
     " Brown - Black - Black - Silver - Brown"},
    {"TwelveR_5", "12R", kFive, kFirst, "1200", {kBrown, kRed, kBlack, kGold},
     " Brown - Red - Black - Gold - Brown"},
    {"HundredR_5", "100R", kFive, kFirst, "10000", {kBrown, kBlack, kBlack, kBlack},
     " Brown - Black - Black - Black - Brown"},
    {"TenM_5", "10M", kFive, kFirst, "1000000000", {kBrown, kBlack, kBlack, kGreen},
     " Brown - Black - Black - Green - Brown"},
    {"LargestFiveBand_5", "999000M", kFive, kFirst, "99900000000000",
     {kWhite, kWhite, kWhite, kWhite}, " White - White - White - White - Brown"},
    {"FourK7Second_5", "4K7", kFive, kSecond, "470000", {kYellow, kViolet, kBlack, kBrown},
     " Yellow - Violet - Black - Brown - Red"},
};
// clang-format on

class EncodingTest : public testing::TestWithParam<EncodingCase> {};

// From the value text through its figure to the bands and the description panel's text.
TEST_P(EncodingTest, BandsAndDescription) {
    // With four bands the first two digits are kept and the multiplier is the length less four:
    // 479000 gives 4, 7 and 2, so 4K79 is cut to 4.7 kilohm, not rounded. With five bands three
    // digits are kept and five is subtracted, giving 4, 7, 9 and 1. A multiplier of -1 becomes
    // gold and -2 silver, as for 1R0 and R47 with four bands.
    const EncodingCase& c = GetParam();
    // Stops here if the text is not accepted, so the later steps run only on values the code can
    // draw.
    ASSERT_TRUE(IsAcceptedValue(c.text, c.code));
    const std::string figure = FigureText(c.text);
    EXPECT_EQ(figure, c.figure);
    EXPECT_EQ(EncodeBands(figure, c.code), c.bands);
    EXPECT_EQ(Description(figure, c.code, c.tolerance), c.description);
}

INSTANTIATE_TEST_SUITE_P(Values, EncodingTest, testing::ValuesIn(kEncodingCases),
                         CaseName<EncodingCase>);

// The lengths sit just outside the limits: four bands take 2 to 13 digits and five take 3 to 14.
// The other rows hold characters that are no digits, or a leading zero, which would upset the
// count of places.
struct UnencodableCase {
    std::string_view name;
    std::string_view figure;
    BandCode code;
};

// clang-format off
const UnencodableCase kUnencodableCases[] = {
    {"Empty_4",            "",                 kFour},
    {"OneDigit_4",         "2",                kFour},
    {"FourteenDigits_4",   "10000000000000",   kFour},
    {"TwoDigits_5",        "99",               kFive},
    {"FifteenDigits_5",    "100000000000000",  kFive},
    {"Fraction_4",         "1.5",              kFour},
    {"Fraction_5",         "100.5",            kFive},
    {"ExponentForm_4",     "1E15",             kFour},
    {"ExponentForm_5",     "4.7E16",           kFive},
    {"LeadingZero_4",      "047",              kFour},
    {"Infinity_5",         "INF",              kFive},
};
// clang-format on

class UnencodableTest : public testing::TestWithParam<UnencodableCase> {};

// A figure without a colour code must never yield an index beyond the colour tables.
TEST_P(UnencodableTest, IsRefused) {
    const UnencodableCase& c = GetParam();
    EXPECT_FALSE(IsEncodable(c.figure, c.code));
    // Both functions must check for themselves and throw, even if a caller has not asked
    // IsEncodable first.
    EXPECT_THROW(static_cast<void>(EncodeBands(c.figure, c.code)), std::invalid_argument);
    EXPECT_THROW(static_cast<void>(Description(c.figure, c.code, kFirst)), std::invalid_argument);
}

INSTANTIATE_TEST_SUITE_P(Figures, UnencodableTest, testing::ValuesIn(kUnencodableCases),
                         CaseName<UnencodableCase>);

TEST(EncodeBandsTest, EveryEncodableLengthStaysInTables) {
    for (const BandCode code : {kFour, kFive}) {
        // Runs from below the shortest to above the longest figure of both codes, so each
        // multiplier from silver to white comes up.
        for (std::size_t length = 1; length <= 16; ++length) {
            const std::string figure = "9" + std::string(length - 1, '0');
            // Refused lengths are skipped, as EncodeBands would throw for them.
            if (!IsEncodable(figure, code)) {
                continue;
            }
            for (const int index : EncodeBands(figure, code)) {
                EXPECT_GE(index, 0) << figure;
                EXPECT_LT(index, kColourCount) << figure;
            }
        }
    }
}

}  // namespace
}  // namespace zorvane
