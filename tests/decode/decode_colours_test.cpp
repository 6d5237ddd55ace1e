/*
 * Checks DecodeColours, which takes a band code and a whole list of colour indices and returns
 * everything the decode produced in one DecodeResult. The first group covers lists that are taken
 * without objection, including one that stops early, and compares the resulting texts. A single
 * test then follows the paint calls of a full five-band decode. The last group covers refused
 * colours, where the result names the band and keeps what the earlier bands wrote.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "decode_colours.h"
#include "decode_test_support.h"

namespace zorvane {
namespace {

struct FullDecode {
    std::string name;
    BandCode code;
    // One index per band, in reading order: digits first, then multiplier, then tolerance. The
    // digits 0 to 9 are the colours black to white, so {9, 9, 9, 9} in the four-band code is 99
    // times ten to the ninth, or 99000M, with 9% tolerance.
    std::vector<int> indices;
    // Value and tolerance together: {1, 0, kSilver, kGold} is 10 * 0.01 = 0.1 ohm at 5%, written
    // "R1  5%" with two blanks.
    std::string panel2;
    // A dash follows each colour while more bands are expected; after the last band a blank ends
    // the text instead.
    std::string panel5;
    // The value without its tolerance; empty as long as the multiplier is missing.
    std::string decodedValue;
};

void PrintTo(const FullDecode& c, std::ostream* out) {
    *out << c.name;
}

class DecodeColoursComplete : public testing::TestWithParam<FullDecode> {};

TEST_P(DecodeColoursComplete, GivesTheFinalPanels) {
    const auto& c = GetParam();
    const DecodeResult result = DecodeColours(c.code, c.indices);
    // Ok means that no band was refused, not that the decode is complete: StopsBeforeMultiplier
    // gives two of five bands and still passes here.
    EXPECT_TRUE(result.Ok()) << result.error;
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.panel2, c.panel2);
    EXPECT_EQ(result.panel5, c.panel5);
    EXPECT_EQ(result.decodedValue, c.decodedValue);
}

INSTANTIATE_TEST_SUITE_P(Decodes, DecodeColoursComplete,
                         testing::Values(FullDecode{"BrownBlackSilver",
                                                    BandCode::FourBand,
                                                    {1, 0, kSilver, kGold},
                                                    "R1  5%",
                                                    " Brown - Black - Silver - Gold ",
                                                    "R1"},
                                         FullDecode{"BlackMultiplier",
                                                    BandCode::FourBand,
                                                    {1, 0, 0, kSilver},
                                                    "10R  10%",
                                                    " Brown - Black - Black - Silver ",
                                                    "10R"},
                                         FullDecode{"WhiteThreeTimes",
                                                    BandCode::FourBand,
                                                    {9, 9, 9, 9},
                                                    "99000M  9%",
                                                    " White - White - White - White ",
                                                    "99000M"},
                                         FullDecode{"WhiteFourTimes",
                                                    BandCode::FiveBand,
                                                    {9, 9, 9, 9, 2},
                                                    "999000M  2%",
                                                    " White - White - White - White - Red ",
                                                    "999000M"},
                                         FullDecode{"StopsBeforeMultiplier",
                                                    BandCode::FiveBand,
                                                    {4, 7},
                                                    "",
                                                    " Yellow - Violet -",
                                                    ""}),
                         test::ParamName{});

TEST(DecodeColours, PaintsWithTheButtonColours) {
    // Brown appears as digit, multiplier and tolerance, so its paint colour is checked in all
    // three roles.
    const std::vector<int> indices{1, 0, 0, 1, 1};
    const DecodeResult result = DecodeColours(BandCode::FiveBand, indices);
    using test::Fill;
    using test::SetColour;
    using test::Show;
    // Each band sets its colour, fills its own slot and shows the result, in that order. Comparing
    // the whole vector also catches missing, extra or swapped calls.
    const std::vector<PaintCall> expected{
        SetColour(0x404080), Fill(1), Show(), SetColour(0x000000), Fill(2), Show(),
        SetColour(0x000000), Fill(3), Show(), SetColour(0x404080), Fill(4), Show(),
        SetColour(0x404080), Fill(5), Show()};
    EXPECT_EQ(result.paint, expected);
    EXPECT_EQ(result.prompt, "COMPLETE");
}

// A refusal depends on the place of the colour as well as on its index: black cannot open the
// value, and silver and gold cannot be digits. A colour after the last band is refused as well.
// Index 12 has no colour, so its message gives the number instead of a name.
struct Refusal {
    std::string name;
    BandCode code;
    std::vector<int> indices;
    // Counted from 1, as in the error text; a fifth colour in the four-band code gives 5.
    int failedBand;
    std::string error;
    std::string panel5;  // what the bands before the refused one left
};

void PrintTo(const Refusal& c, std::ostream* out) {
    *out << c.name;
}

class DecodeColoursRefused : public testing::TestWithParam<Refusal> {};

TEST_P(DecodeColoursRefused, NamesTheBand) {
    const auto& c = GetParam();
    const DecodeResult result = DecodeColours(c.code, c.indices);
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(result.failedBand, c.failedBand);
    EXPECT_EQ(result.error, c.error);
    // Decoding stops at the refused band. {1, kSilver, 2, 11} leaves " Brown -", with nothing from
    // the two indices behind silver, while a surplus fifth colour leaves the finished four-band
    // text as it was.
    EXPECT_EQ(result.panel5, c.panel5);
}

INSTANTIATE_TEST_SUITE_P(Refusals, DecodeColoursRefused,
                         testing::Values(Refusal{"BlackFirst",
                                                 BandCode::FourBand,
                                                 {0, 1, 2, 11},
                                                 1,
                                                 "band 1: Black cannot be chosen here",
                                                 ""},
                                         Refusal{"SilverAsSecondDigit",
                                                 BandCode::FourBand,
                                                 {1, kSilver, 2, 11},
                                                 2,
                                                 "band 2: Silver cannot be chosen here",
                                                 " Brown -"},
                                         Refusal{"GoldAsThirdDigit",
                                                 BandCode::FiveBand,
                                                 {1, 0, kGold, 2, 1},
                                                 3,
                                                 "band 3: Gold cannot be chosen here",
                                                 " Brown - Black -"},
                                         Refusal{"ColourAfterLastBand",
                                                 BandCode::FourBand,
                                                 {4, 7, 2, 11, 1},
                                                 5,
                                                 "band 5: Brown cannot be chosen here",
                                                 " Yellow - Violet - Red - Gold "},
                                         Refusal{"NoSuchColour",
                                                 BandCode::FiveBand,
                                                 {1, 12},
                                                 2,
                                                 "band 2: no colour has the index 12",
                                                 " Brown -"}),
                         test::ParamName{});

}  // namespace
}  // namespace zorvane
