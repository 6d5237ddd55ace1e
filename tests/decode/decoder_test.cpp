/*
 * Drives a Decoder as the window would, with Enter to choose a band code and then one ClickButton
 * per band, and checks step, button states, captions, panel texts and paint calls. The decoder
 * keeps the step and the decoded value, while the panels belong to the test and are handed to
 * successive clicks so that their text builds up. Two tables run the tests for four and five
 * bands, and ExpectAvailability is the shared check of the buttons.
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
using test::kBlack;
using test::kBrown;
using test::kGreen;
using test::kRed;
using test::kViolet;
using test::kWhite;
using test::kYellow;
using test::SetColour;
using test::Show;

// ---- Which buttons can be clicked ----

struct Availability {
    int step;
    bool black;
    // Stands for tags 1 to 9 together. Black has its own flag because it is locked at step 1,
    // where the other digits are open.
    bool digits;
    bool silver;
    bool gold;
};

// The table needs one row more than there are clicks: row 0 is compared after Enter and row i + 1
// after click i, so four clicks take five rows.
struct AvailabilityCase {
    std::string name;
    BandCode code;
    std::vector<int> clicks;
    std::vector<Availability> table;  // after entry, then after each click
};

void PrintTo(const AvailabilityCase& c, std::ostream* out) {
    *out << c.name;
}

// Silver and gold open at the multiplier, which is step 3 with four bands and step 4 with five,
// and stay open for the tolerance. The click on the last band moves the step to bands + 1, where
// the whole row is locked.
const std::vector<AvailabilityCase> kAvailability = {
    {"FourBand",
     BandCode::FourBand,
     {kRed, kBlack, kGold, kSilver},
     {
         {1, false, true, false, false},
         {2, true, true, false, false},
         {3, true, true, true, true},
         {4, true, true, true, true},
         {5, false, false, false, false},
     }},
    {"FiveBand",
     BandCode::FiveBand,
     {kRed, kBlack, kBlack, kSilver, kGold},
     {
         {1, false, true, false, false},
         {2, true, true, false, false},
         {3, true, true, false, false},
         {4, true, true, true, true},
         {5, true, true, true, true},
         {6, false, false, false, false},
     }},
};

void ExpectAvailability(const Decoder& decoder, const Availability& expected) {
    EXPECT_EQ(decoder.DecodeStep(), expected.step);
    // Flag and caption are checked as a pair: a locked button must show X and an open one an empty
    // caption.
    auto expectButton = [&](int tag, bool enabled) {
        EXPECT_EQ(decoder.ButtonEnabled(tag), enabled) << "tag " << tag;
        EXPECT_EQ(decoder.ButtonCaption(tag), enabled ? "" : "X") << "tag " << tag;
    };
    expectButton(kBlack, expected.black);
    for (int tag = 1; tag <= kWhite; ++tag) {
        expectButton(tag, expected.digits);
    }
    expectButton(kSilver, expected.silver);
    expectButton(kGold, expected.gold);
}

class ButtonAvailability : public testing::TestWithParam<AvailabilityCase> {};

TEST_P(ButtonAvailability, FollowsTheStep) {
    const auto& c = GetParam();
    Decoder decoder;
    decoder.Enter(c.code);
    DecodePanels panels;
    ExpectAvailability(decoder, c.table.front());
    for (std::size_t i = 0; i < c.clicks.size(); ++i) {
        // The checks sit in a shared helper, so without this trace a failure would not tell which
        // click led to it.
        SCOPED_TRACE("after click " + std::to_string(i + 1));
        ClickButton(decoder, c.code, c.clicks[i], panels);
        ExpectAvailability(decoder, c.table[i + 1]);
    }
}

INSTANTIATE_TEST_SUITE_P(Codes, ButtonAvailability, testing::ValuesIn(kAvailability),
                         test::ParamName{});

// ---- Beyond the last band, restart, tolerance ----

struct CodeCase {
    std::string name;
    BandCode code;
    int bands;
};

void PrintTo(const CodeCase& c, std::ostream* out) {
    *out << c.name;
}

const std::vector<CodeCase> kCodes = {
    {"FourBand", BandCode::FourBand, 4},
    {"FiveBand", BandCode::FiveBand, 5},
};

class DecodeByCode : public testing::TestWithParam<CodeCase> {};

// Fills the bands, then clicks once more. The extra click may paint the clicked colour and advance
// the step, but must leave the panels, the ohms and the value text as they were.
TEST_P(DecodeByCode, ClickPastTheLastBandOnlySetsTheBandColour) {
    const auto& c = GetParam();
    Decoder decoder;
    decoder.Enter(c.code);
    DecodePanels panels;
    for (int band = 0; band < c.bands; ++band) {
        ClickButton(decoder, c.code, kBrown, panels);
    }
    // A copy, because the next click gets the same panels object and could write to it.
    const DecodePanels before = panels;
    const double ohms = decoder.DecodedOhms();
    const std::string value = decoder.DecodedValue();

    EXPECT_EQ(ClickButton(decoder, c.code, kWhite, panels),
              std::vector<PaintCall>{SetColour(0xFFFFFF)});
    EXPECT_EQ(panels.panel2, before.panel2);
    EXPECT_EQ(panels.panel5, before.panel5);
    EXPECT_EQ(decoder.DecodedOhms(), ohms);
    EXPECT_EQ(decoder.DecodedValue(), value);
    EXPECT_EQ(decoder.Prompt(), "COMPLETE");
    // The extra click still counts: with four bands the fourth click leads to step 5 and this one
    // to step 6.
    EXPECT_EQ(decoder.DecodeStep(), c.bands + 2);
    for (int tag = 0; tag < kColourCount; ++tag) {
        EXPECT_FALSE(decoder.ButtonEnabled(tag)) << "tag " << tag;
    }
}

// Starts a decode in the other code, so that Enter has both a band code and a step to change.
TEST_P(DecodeByCode, EnterMidDecodeRestartsButKeepsTheDecodedValue) {
    const auto& c = GetParam();
    const BandCode other = c.code == BandCode::FourBand ? BandCode::FiveBand : BandCode::FourBand;
    Decoder decoder;
    decoder.Enter(other);
    DecodePanels panels;
    // Three clicks leave either code unfinished. Red is the multiplier with four bands but the
    // third digit with five, so the results are captured below rather than written out.
    for (const int tag : {kYellow, kViolet, kRed}) {
        ClickButton(decoder, other, tag, panels);
    }
    const double ohms = decoder.DecodedOhms();
    const std::string value = decoder.DecodedValue();

    decoder.Enter(c.code);
    EXPECT_EQ(decoder.Prompt(), "Click First Colour");
    EXPECT_EQ(decoder.Label15(), c.code == BandCode::FourBand ? "3 Band + Tol" : "4 Band + Tol");
    ExpectAvailability(decoder, {1, false, true, false, false});
    EXPECT_EQ(decoder.DecodedOhms(), ohms);
    EXPECT_EQ(decoder.DecodedValue(), value);

    // The next decode starts again at band 1 from fresh panels.
    DecodePanels fresh;
    EXPECT_EQ(ClickButton(decoder, c.code, kGreen, fresh),
              (std::vector<PaintCall>{SetColour(0x008000), Fill(1), Show()}));
    EXPECT_EQ(decoder.DecodedOhms(), 5.0);
    EXPECT_EQ(fresh.panel5, " Green -");
    // Enter kept the old value text; it is the first click of the new decode that empties it.
    EXPECT_EQ(decoder.DecodedValue(), "");
}

// After the last band the buttons are locked, so Enter has to open them again for another decode.
TEST_P(DecodeByCode, EnterAfterCompleteUnlocksTheFirstBand) {
    const auto& c = GetParam();
    Decoder decoder;
    decoder.Enter(c.code);
    DecodePanels panels;
    for (int band = 0; band < c.bands; ++band) {
        ClickButton(decoder, c.code, kRed, panels);
    }
    decoder.Enter(c.code);
    ExpectAvailability(decoder, {1, false, true, false, false});
}

TEST_P(DecodeByCode, BlackMultiplierKeepsTheDigits) {
    const auto& c = GetParam();
    Decoder decoder;
    decoder.Enter(c.code);
    DecodePanels panels;
    // Stops before the tolerance band. Brown and then black give the digits 10 or 100, and the
    // final black multiplies by 1, hence 10R or 100R.
    for (int band = 1; band < c.bands; ++band) {
        ClickButton(decoder, c.code, band == 1 ? kBrown : kBlack, panels);
    }
    EXPECT_EQ(panels.panel2, c.code == BandCode::FourBand ? "10R" : "100R");
}

TEST_P(DecodeByCode, BlackToleranceShowsZeroPercent) {
    const auto& c = GetParam();
    Decoder decoder;
    decoder.Enter(c.code);
    DecodePanels panels;
    // Runs through the last band, so the final black is the tolerance. Its index 0 must still
    // produce a text, set off from the value by two spaces.
    for (int band = 1; band <= c.bands; ++band) {
        ClickButton(decoder, c.code, band == 1 ? kBrown : kBlack, panels);
    }
    EXPECT_EQ(panels.panel2, c.code == BandCode::FourBand ? "10R  0%" : "100R  0%");
}

TEST_P(DecodeByCode, GreenToleranceShowsHalfPercent) {
    const auto& c = GetParam();
    Decoder decoder;
    decoder.Enter(c.code);
    DecodePanels panels;
    // Red up to the multiplier gives 22 x 100 = 2200 ohms, or 2K2, with four bands and 222 x 100 =
    // 22200 ohms, or 22K2, with five.
    for (int band = 1; band < c.bands; ++band) {
        ClickButton(decoder, c.code, kRed, panels);
    }
    ClickButton(decoder, c.code, kGreen, panels);
    EXPECT_EQ(panels.panel2, c.code == BandCode::FourBand ? "2K2  0.5%" : "22K2  0.5%");
    // The tolerance is added to the panel text but not to the decoded value.
    EXPECT_EQ(decoder.DecodedValue(), c.code == BandCode::FourBand ? "2K2" : "22K2");
}

INSTANTIATE_TEST_SUITE_P(Codes, DecodeByCode, testing::ValuesIn(kCodes), test::ParamName{});

// Before any Enter the value text is already 4K7 while the ohms are still 0, so the two do not
// agree until something is decoded.
TEST(Decoder, StartsWithTheFormState) {
    const Decoder decoder;
    EXPECT_EQ(decoder.DecodedValue(), "4K7");
    EXPECT_EQ(decoder.DecodedOhms(), 0.0);
    ExpectAvailability(decoder, {1, false, true, false, false});
}

// Calls Click directly because ClickButton uses the tag as an index into kButtonColours. The tags
// tried are the first one past the colours and one below zero; neither may paint, advance the step
// or write to a panel.
TEST(Decoder, ClickWithoutAColourIndexChangesNothing) {
    Decoder decoder;
    decoder.Enter(BandCode::FourBand);
    DecodePanels panels;
    std::vector<PaintCall> paint;
    decoder.Click(BandCode::FourBand, kColourCount, 0, panels, paint);
    decoder.Click(BandCode::FourBand, -1, 0, panels, paint);
    EXPECT_TRUE(paint.empty());
    EXPECT_EQ(decoder.DecodeStep(), 1);
    EXPECT_EQ(panels.panel5, "");
}

}  // namespace
}  // namespace zorvane
