/*
 * Drives the mode in which a value is worked out from clicks on coloured buttons. A test starts
 * the logic, enters the mode with EnterUnknown1Click and then sends clicks by tag, band after
 * band. Checks on State() look at what the window shows, those on DecodeState() at how far the
 * decoding has come. Options changed during or after a decode, and a failed entry, are tried as
 * well.
 */
#include "colour_buttons.h"
#include "logic_fixture.h"

namespace zorvane {
namespace {

class DecodeModeTest : public LogicTest {
  protected:
    // The tag doubles as the index into kButtonColours, so it must lie within that table.
    void Click(int tag) {
        Run([this, tag] { logic->B0Click(tag, kButtonColours[static_cast<std::size_t>(tag)]); });
    }
};

TEST_F(DecodeModeTest, EnteringWidensAndHidesTheDrawingControls) {
    Start();
    Run([this] { logic->EnterUnknown1Click(); });

    EXPECT_EQ(State().width, kDecodeWidth);
    EXPECT_EQ(State().bitBtn1Left, kCloseLeftDecode);
    EXPECT_TRUE(State().colourPanelVisible);
    EXPECT_FALSE(State().button1Visible);
    EXPECT_FALSE(State().saveBtnVisible);
    EXPECT_FALSE(State().batchBtnVisible);
    EXPECT_FALSE(State().panel3Visible);
    EXPECT_TRUE(State().panel4Visible);
    EXPECT_EQ(State().panel2, "");
    EXPECT_EQ(State().panel5, "");
    EXPECT_EQ(State().image1, Template("4bandNull.bmp"));
    EXPECT_EQ(logic->DecodeMode(), 1);
    EXPECT_EQ(logic->DecodeState().Prompt(), "Click First Colour");
}

// Tags 4 and 7 are the digits, 2 the multiplier and 11 gold: 47 x 100 is 4700 ohms, shown as 4K7
// with 5%.
TEST_F(DecodeModeTest, ClicksPaintAndCompleteTheValue) {
    Start();
    Run([this] { logic->EnterUnknown1Click(); });
    for (const int tag : {4, 7, 2, 11}) {
        Click(tag);
    }
    EXPECT_EQ(State().panel2, "4K7  5%");
    EXPECT_EQ(State().panel5, " Yellow - Violet - Red - Gold ");
    EXPECT_EQ(logic->DecodeState().Prompt(), "COMPLETE");
    EXPECT_EQ(Shown(80, 30), kButtonColours[4]);
    EXPECT_EQ(Shown(145, 30), kButtonColours[2]);
    // Gold is a picture, not a flat colour. Its corner lies at 162, 11, so the shown pixel 170, 30
    // is the picture's own 8, 19.
    EXPECT_EQ(Shown(170, 30), logic->Canvas().GoldImage().Pixel(8, 19));
}

// Digits 1, 0, 0 times ten make 1K, and the last brown is 1%. The painted brown must be the
// button's shade, 0x404080.
TEST_F(DecodeModeTest, FiveBandBrownUsesTheButtonsBrown) {
    Start();
    Run([this] { logic->SelectBandCode(BandCode::FiveBand); });
    Run([this] { logic->EnterUnknown1Click(); });
    for (const int tag : {1, 0, 0, 1, 1}) {
        Click(tag);
    }
    EXPECT_EQ(State().panel2, "1K  1%");
    EXPECT_EQ(Shown(170, 30), 0x404080u);
    EXPECT_EQ(Shown(206, 30), 0x404080u);
}

// Tag 0 is disabled for the first band, so neither the step nor the picture's version may move.
TEST_F(DecodeModeTest, DisabledButtonDoesNothing) {
    Start();
    Run([this] { logic->EnterUnknown1Click(); });
    const auto version = State().image1Version;
    Click(0);
    EXPECT_EQ(logic->DecodeState().DecodeStep(), 1);
    EXPECT_EQ(State().image1Version, version);
}

// The two bands clicked so far are thrown away and decoding starts over at step 1, now for five
// bands.
TEST_F(DecodeModeTest, BandCountChangeRestartsInsteadOfDrawing) {
    Start();
    Run([this] { logic->EnterUnknown1Click(); });
    Click(4);
    Click(7);
    Run([this] { logic->SelectBandCode(BandCode::FiveBand); });
    EXPECT_EQ(logic->DecodeState().DecodeStep(), 1);
    EXPECT_EQ(logic->DecodeState().Label15(), "4 Band + Tol");
    EXPECT_EQ(State().panel2, "");
    EXPECT_EQ(State().panel5, "");
    EXPECT_TRUE(prompts.messages.empty()) << "CurrentValue is not drawn";
}

TEST_F(DecodeModeTest, LeavingKeepsTheDecodedResult) {
    Start();
    Run([this] { logic->EnterUnknown1Click(); });
    for (const int tag : {4, 7, 2, 11}) {
        Click(tag);
    }
    // A copy, so that it still holds the decoded picture after the mode is left.
    const Bitmap decoded = State().image1;
    Run([this] { logic->CreateImage1Click(); });
    EXPECT_EQ(State().width, kDrawingWidth);
    EXPECT_EQ(State().bitBtn1Left, kCloseLeftDrawing);
    EXPECT_TRUE(State().button1Visible);
    EXPECT_FALSE(State().colourPanelVisible);
    EXPECT_EQ(State().panel2, "4K7  5%");
    EXPECT_EQ(State().image1, decoded);
    EXPECT_EQ(logic->DecodeMode(), 0);
}

// Three clicks give 10 x 1000, or 10K, with no tolerance clicked. The redraw must take that value,
// not the 5K6 drawn before, and it names Gold although no click chose it.
TEST_F(DecodeModeTest, BodyChangeRedrawsTheDecodedValue) {
    Start();
    NewValue("5K6");
    Run([this] { logic->EnterUnknown1Click(); });
    for (const int tag : {1, 0, 3}) {
        Click(tag);
    }
    Run([this] { logic->SelectBody(BodyColour::Blue); });
    EXPECT_EQ(State().panel2, "10K");
    EXPECT_EQ(State().panel5, " Brown - Black - Orange - Gold");
}

// A failed load leaves entry half done: the colour panel is open and the prompt is set, but the
// mode still reads 0.
TEST_F(DecodeModeTest, MissingBodyOnEntryLeavesTheModeFlag) {
    Start();
    scratch.RemoveTemplate("4bandNull.bmp");
    Run([this] { logic->EnterUnknown1Click(); });
    EXPECT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(logic->DecodeMode(), 0);
    EXPECT_TRUE(State().colourPanelVisible);
    EXPECT_EQ(logic->DecodeState().Prompt(), "Click First Colour");
}

}  // namespace
}  // namespace zorvane
