/*
 * Checks the picture, the colour names and the captions that the drawing mode shows for a value
 * and its options. Start leaves 4K7 in four bands on show; the tests then change value, band
 * count, tolerance or body through the logic and read the result from State(). Two tests compare
 * the whole picture with ExpectPicture, others probe single pixels that tell a band, an overlay or
 * the body apart. The last group covers templates that cannot be opened and digits that do not
 * fit.
 */
#include "colour_tables.h"
#include "logic_fixture.h"

namespace zorvane {
namespace {

// Right and bottom edges are exclusive, so x2 - x1 is the width: 88 - 75 gives 13 pixels.
struct Rect {
    int x1, y1, x2, y2;
    [[nodiscard]] bool Contains(int x, int y) const {
        return x >= x1 && x < x2 && y >= y1 && y < y2;
    }
};

// Slots 1 to 5 from left to right. The first and the last are taller than the three between them.
constexpr Rect kSlots[] = {
    {75, 3, 88, 65}, {115, 11, 128, 57}, {139, 11, 152, 57}, {163, 11, 176, 57}, {200, 4, 213, 64}};

class DrawingTest : public LogicTest {
  protected:
    // Checks every pixel of the shown picture: flat bands in their slots, an overlay copied at
    // its corner, the bare body everywhere else.
    void ExpectPicture(const std::vector<std::pair<int, TColor>>& flatBands, int overlayX,
                       int overlayY, const Bitmap& overlay) {
        const Bitmap body = Template("4bandNull.bmp");
        const Bitmap& shown = State().image1;
        ASSERT_EQ(shown.Width(), body.Width());
        for (int y = 0; y < shown.Height(); ++y) {
            for (int x = 0; x < shown.Width(); ++x) {
                // Later layers win: the body first, then a flat band, then the overlay, as they
                // lie on the picture.
                TColor expected = body.Pixel(x, y);
                for (const auto& [slot, colour] : flatBands) {
                    // Callers number slots from 1, so slot 3 is kSlots[2].
                    if (kSlots[slot - 1].Contains(x, y)) {
                        expected = colour;
                    }
                }
                // An overlay without width or height makes an area that contains no pixel, so it
                // changes nothing.
                const Rect overlayArea{overlayX, overlayY, overlayX + overlay.Width(),
                                       overlayY + overlay.Height()};
                if (overlayArea.Contains(x, y)) {
                    expected = overlay.Pixel(x - overlayX, y - overlayY);
                }
                // Stops at the first wrong pixel, which keeps one misplaced band from flooding the
                // log.
                ASSERT_EQ(shown.Pixel(x, y), expected) << "at " << x << ", " << y;
            }
        }
    }
};

// 4K7 is 47 x 100: yellow, violet, red. The gold tolerance is an overlay whose corner lies one
// pixel left of slot 4.
TEST_F(DrawingTest, FourKSevenInFourBandCode) {
    Start();
    ExpectPicture({{1, kBandColours[4]}, {2, kBandColours[7]}, {3, kBandColours[2]}}, 162, 11,
                  logic->Canvas().GoldImage());
}

// With three digits the same value is 470 x 10, hence black and brown after violet; the second
// brown is the 1% tolerance. All five bands are flat.
TEST_F(DrawingTest, FourKSevenInFiveBandCode) {
    Start();
    Run([this] { logic->SelectBandCode(BandCode::FiveBand); });
    EXPECT_EQ(State().panel5, " Yellow - Violet - Black - Brown - Brown");
    EXPECT_EQ(logic->ToleranceColour(), kBandColours[1]);
    ExpectPicture({{1, kBandColours[4]},
                   {2, kBandColours[7]},
                   {3, kBandColours[0]},
                   {4, kBandColours[1]},
                   {5, kBandColours[1]}},
                  0, 0, Bitmap());
}

// 0.47 ohm is 47 x 0.01, and silver stands for the hundredth. The probe lies 2 pixels in from slot
// 3's corner both ways, so it must match the overlay's pixel 2, 2.
TEST_F(DrawingTest, SilverMultiplierUsesTheOverlayAtSlotThree) {
    Start();
    NewValue("R47");
    const Bitmap& silver = logic->Canvas().SilverImage();
    EXPECT_EQ(Shown(139 + 2, 11 + 2), silver.Pixel(2, 2));
    EXPECT_EQ(State().panel5, " Yellow - Violet - Silver - Gold");
}

// Silver is painted from a picture here, so the flat tolerance colour keeps its initial value.
// Measured from the overlay's corner at 162, 11, the probe at 165, 30 is pixel 3, 19.
TEST_F(DrawingTest, SecondToleranceInFourBandCodeKeepsTheToleranceColour) {
    Start();
    Run([this] { logic->SelectTolerance(ToleranceChoice::Second); });
    EXPECT_EQ(State().panel5, " Yellow - Violet - Red - Silver");
    EXPECT_EQ(logic->ToleranceColour(), kInitialToleranceColour);
    EXPECT_EQ(Shown(165, 30), logic->Canvas().SilverImage().Pixel(3, 19));
}

// The second tolerance stays selected through both switches but changes its meaning: 10% in four
// bands, 2% and so red in five.
TEST_F(DrawingTest, BandCountChangesCaptionsAndToleranceColour) {
    Start();
    EXPECT_EQ(State().setTol10Caption, "Tolerence 10%");
    Run([this] { logic->SelectTolerance(ToleranceChoice::Second); });
    Run([this] { logic->SelectBandCode(BandCode::FiveBand); });
    EXPECT_EQ(State().setTol5Caption, "Tolerance 1%");
    EXPECT_EQ(State().setTol10Caption, "Tolerance 2%");
    EXPECT_EQ(logic->ToleranceColour(), 0x0000FFu);
    EXPECT_EQ(State().panel5, " Yellow - Violet - Black - Brown - Red");

    Run([this] { logic->SelectBandCode(BandCode::FourBand); });
    EXPECT_EQ(State().setTol10Caption, "Tolerance 10%");
    EXPECT_EQ(logic->ToleranceColour(), 0xC7C7C7u);
    EXPECT_EQ(Shown(206, 30), Template("4bandNull.bmp").Pixel(206, 30))
        << "the body is reloaded, so no tolerance band stays in slot 5";
}

// The refused value stays current, so each later option change tries to draw it again and reports
// it again.
TEST_F(DrawingTest, ValueTooSmallForFiveBandsIsReportedOnEveryOptionChange) {
    Start();
    NewValue("R47");
    Run([this] { logic->SelectBandCode(BandCode::FiveBand); });
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(State().panel2, "R47");
    EXPECT_EQ(State().panel5, "") << "the option handler blanked it before drawing";
    Run([this] { logic->SelectTolerance(ToleranceChoice::Second); });
    EXPECT_EQ(prompts.messages.size(), 2u);
}

// The first tolerance and the neutral body are already selected after Start. An unchanged version
// shows that no redraw took place.
TEST_F(DrawingTest, SelectingTheSelectedChoiceRunsNothing) {
    Start();
    const auto version = State().image1Version;
    Run([this] { logic->SelectTolerance(ToleranceChoice::First); });
    Run([this] { logic->SelectBody(BodyColour::Neutral); });
    EXPECT_EQ(State().image1Version, version);
}

TEST_F(DrawingTest, BlueBodyRedrawsTheCurrentValue) {
    Start();
    NewValue("5K6");
    Run([this] { logic->SelectBody(BodyColour::Blue); });
    const Bitmap blue = Template("4bandblubmp.bmp");
    // This pixel lies outside every slot, so it shows which body was loaded.
    EXPECT_EQ(Shown(30, 2), blue.Pixel(30, 2));
    EXPECT_EQ(Shown(80, 30), kBandColours[5]);
    EXPECT_EQ(State().panel2, "5K6");
}

// The handler must load the body before it changes anything else; otherwise the captions or the
// panels would differ from the copy taken before.
TEST_F(DrawingTest, MissingTemplateInAnOptionHandlerChangesNothing) {
    Start();
    scratch.RemoveTemplate("4bandNull.bmp");
    const auto before = State();
    Run([this] { logic->SelectBandCode(BandCode::FiveBand); });
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "Cannot open file 4bandNull.bmp.");
    EXPECT_EQ(State().panel2, before.panel2);
    EXPECT_EQ(State().panel5, before.panel5);
    EXPECT_EQ(State().setTol5Caption, before.setTol5Caption);
    EXPECT_EQ(State().image1, before.image1);
    EXPECT_EQ(logic->ToleranceColour(), kInitialToleranceColour);
}

// Unlike the band count, the body choice is kept although its template cannot be opened; the
// picture stays as it was.
TEST_F(DrawingTest, MissingBlueBodyKeepsTheChoiceButNotThePicture) {
    Start();
    scratch.RemoveTemplate("4bandblubmp.bmp");
    const Bitmap before = State().image1;
    Run([this] { logic->SelectBody(BodyColour::Blue); });
    EXPECT_EQ(State().body, BodyColour::Blue);
    EXPECT_EQ(State().image1, before);
    EXPECT_EQ(prompts.messages.size(), 1u);
}

// Four bands hold two digits, so 4K79 shows as 47 x 100. Rounding would give 4K8 and a grey second
// band.
TEST_F(DrawingTest, ExtraDigitsAreDroppedNotRounded) {
    Start();
    const Bitmap fourKSeven = State().image1;
    NewValue("4K79");
    EXPECT_EQ(State().image1, fourKSeven);
    EXPECT_EQ(State().panel5, " Yellow - Violet - Red - Gold");
}

}  // namespace
}  // namespace zorvane
