/*
 * Drives a Decoder one colour at a time and checks its whole visible state after each click. Every
 * DecodeExample lists the clicks in order, and each StepRow holds the paint calls of that click
 * and the texts and resistance expected after it. Decoder and panels live through the whole
 * example, so a later row depends on all the rows before it. The examples cover both band codes,
 * with silver and gold as multiplier and as tolerance.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "decode_test_support.h"
#include "decoder.h"

namespace zorvane {
namespace {

using test::ClickButton;
using test::Fill;
using test::Gold;
using test::kBlack;
using test::kBrown;
using test::kGreen;
using test::kRed;
using test::kViolet;
using test::kYellow;
using test::SetColour;
using test::Show;
using test::Silver;

// Apart from paint, the fields hold the state reached so far, not the change made by the click, so
// inserting or changing a row alters what the later rows must expect.
struct StepRow {
    int index;
    // Only the calls of this click. Silver and gold replace the plain fill with their own drawing,
    // except as multiplier in the five-band code, where the slot is filled first and then drawn
    // over.
    std::vector<PaintCall> paint;
    // Digits shift in from the right, then the multiplier scales them: yellow, violet, red gives
    // 4, 47 and 47 * 100 = 4700. The tolerance band leaves the number alone.
    double ohms;
    // Asks for the band after this one, and reads "COMPLETE" once the tolerance is in.
    std::string prompt;
    std::string panel5;
    // Stays empty until the multiplier gives the digits a scale; the tolerance is appended by the
    // last click, as in "4K7" and then "4K7  5%".
    std::string panel2;
    std::string decodedValue;
};

struct DecodeExample {
    std::string name;
    BandCode code;
    // Counts the bands without the tolerance, so the four-band code shows "3 Band + Tol".
    std::string label15;
    std::vector<StepRow> rows;
};

void PrintTo(const DecodeExample& c, std::ostream* out) {
    *out << c.name;
}

// The fractional multipliers show how the notation letter moves: 475 * 0.01 is 4.75 ohms, written
// 4R75, while gold gives 475 * 0.1 = 47.5, written 47R5. With two digits, 47 * 0.01 has no whole
// ohms, and the text starts with the letter: R47.
const std::vector<DecodeExample> kExamples = {
    {"FourBandYellowVioletRedGold",
     BandCode::FourBand,
     "3 Band + Tol",
     {
         {kYellow,
          {SetColour(0x00FFFF), Fill(1), Show()},
          4,
          "Click Second Colour",
          " Yellow -",
          "",
          ""},
         {kViolet,
          {SetColour(0xFF0080), Fill(2), Show()},
          47,
          "Click Third Colour",
          " Yellow - Violet -",
          "",
          ""},
         {kRed,
          {SetColour(0x0000FF), Fill(3), Show()},
          4700,
          "Click Forth Colour",
          " Yellow - Violet - Red -",
          "4K7",
          "4K7"},
         {kGold,
          {SetColour(0x3BCFFF), Gold(4), Show()},
          4700,
          "COMPLETE",
          " Yellow - Violet - Red - Gold ",
          "4K7  5%",
          "4K7"},
     }},
    // Brown as multiplier and tolerance paints with the button's 0x404080.
    {"FiveBandBrownBlackBlackBrownBrown",
     BandCode::FiveBand,
     "4 Band + Tol",
     {
         {kBrown,
          {SetColour(0x404080), Fill(1), Show()},
          1,
          "Click Second Colour",
          " Brown -",
          "",
          ""},
         {kBlack,
          {SetColour(0x000000), Fill(2), Show()},
          10,
          "Click Third Colour",
          " Brown - Black -",
          "",
          ""},
         {kBlack,
          {SetColour(0x000000), Fill(3), Show()},
          100,
          "Click Forth Colour",
          " Brown - Black - Black -",
          "",
          ""},
         {kBrown,
          {SetColour(0x404080), Fill(4), Show()},
          1000,
          "Click Last Colour",
          " Brown - Black - Black - Brown -",
          "1K",
          "1K"},
         {kBrown,
          {SetColour(0x404080), Fill(5), Show()},
          1000,
          "COMPLETE",
          " Brown - Black - Black - Brown - Brown ",
          "1K  1%",
          "1K"},
     }},
    {"FourBandSilverMultiplierAndTolerance",
     BandCode::FourBand,
     "3 Band + Tol",
     {
         {kYellow,
          {SetColour(0x00FFFF), Fill(1), Show()},
          4,
          "Click Second Colour",
          " Yellow -",
          "",
          ""},
         {kViolet,
          {SetColour(0xFF0080), Fill(2), Show()},
          47,
          "Click Third Colour",
          " Yellow - Violet -",
          "",
          ""},
         {kSilver,
          {SetColour(0xC0C0C0), Silver(3), Show()},
          47.0 * 0.01,
          "Click Forth Colour",
          " Yellow - Violet - Silver -",
          "R47",
          "R47"},
         {kSilver,
          {SetColour(0xC0C0C0), Silver(4), Show()},
          47.0 * 0.01,
          "COMPLETE",
          " Yellow - Violet - Silver - Silver ",
          "R47  10%",
          "R47"},
     }},
    // A silver multiplier first fills the slot with the button's 0xC0C0C0, then the overlay.
    {"FiveBandSilverMultiplier",
     BandCode::FiveBand,
     "4 Band + Tol",
     {
         {kYellow,
          {SetColour(0x00FFFF), Fill(1), Show()},
          4,
          "Click Second Colour",
          " Yellow -",
          "",
          ""},
         {kViolet,
          {SetColour(0xFF0080), Fill(2), Show()},
          47,
          "Click Third Colour",
          " Yellow - Violet -",
          "",
          ""},
         {kGreen,
          {SetColour(0x008000), Fill(3), Show()},
          475,
          "Click Forth Colour",
          " Yellow - Violet - Green -",
          "",
          ""},
         {kSilver,
          {SetColour(0xC0C0C0), Fill(4), Silver(4), Show()},
          475.0 * 0.01,
          "Click Last Colour",
          " Yellow - Violet - Green - Silver -",
          "4R75",
          "4R75"},
         {kGold,
          {SetColour(0x3BCFFF), Gold(5), Show()},
          475.0 * 0.01,
          "COMPLETE",
          " Yellow - Violet - Green - Silver - Gold ",
          "4R75  5%",
          "4R75"},
     }},
    {"FiveBandGoldMultiplier",
     BandCode::FiveBand,
     "4 Band + Tol",
     {
         {kYellow,
          {SetColour(0x00FFFF), Fill(1), Show()},
          4,
          "Click Second Colour",
          " Yellow -",
          "",
          ""},
         {kViolet,
          {SetColour(0xFF0080), Fill(2), Show()},
          47,
          "Click Third Colour",
          " Yellow - Violet -",
          "",
          ""},
         {kGreen,
          {SetColour(0x008000), Fill(3), Show()},
          475,
          "Click Forth Colour",
          " Yellow - Violet - Green -",
          "",
          ""},
         {kGold,
          {SetColour(0x3BCFFF), Fill(4), Gold(4), Show()},
          475.0 * 0.1,
          "Click Last Colour",
          " Yellow - Violet - Green - Gold -",
          "47R5",
          "47R5"},
         {kSilver,
          {SetColour(0xC0C0C0), Silver(5), Show()},
          475.0 * 0.1,
          "COMPLETE",
          " Yellow - Violet - Green - Gold - Silver ",
          "47R5  10%",
          "47R5"},
     }},
};

class DecodeSteps : public testing::TestWithParam<DecodeExample> {};

TEST_P(DecodeSteps, EachClickPaintsAndExtendsTheTexts) {
    const auto& example = GetParam();
    Decoder decoder;
    // Chooses the band code before the first click and puts up the first prompt; label and prompt
    // are checked here because no row describes the state before a click.
    decoder.Enter(example.code);
    EXPECT_EQ(decoder.Prompt(), "Click First Colour");
    EXPECT_EQ(decoder.Label15(), example.label15);
    // Declared outside the loop because the texts build up in it; a fresh object for each click
    // would lose the colours already named.
    DecodePanels panels;
    int row = 0;
    for (const auto& step : example.rows) {
        // Adds the band number, counted from 1, to any failure in this pass, since all rows share
        // the same lines.
        SCOPED_TRACE("band " + std::to_string(++row));
        // The click happens inside this check, so it must stay ahead of the others, which read the
        // state it leaves. Being non-fatal, a paint mismatch still lets the texts be compared.
        EXPECT_EQ(ClickButton(decoder, example.code, step.index, panels), step.paint);
        // Allows a few units in the last place, as products with 0.01 or 0.1 are not exact in
        // binary.
        EXPECT_DOUBLE_EQ(decoder.DecodedOhms(), step.ohms);
        EXPECT_EQ(decoder.Prompt(), step.prompt);
        EXPECT_EQ(panels.panel5, step.panel5);
        EXPECT_EQ(panels.panel2, step.panel2);
        // Read from the decoder, not from the panels: the last click adds the tolerance to panel2
        // but must leave this value as it was.
        EXPECT_EQ(decoder.DecodedValue(), step.decodedValue);
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, DecodeSteps, testing::ValuesIn(kExamples), test::ParamName{});

}  // namespace
}  // namespace zorvane
