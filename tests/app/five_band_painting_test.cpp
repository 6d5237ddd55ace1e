// The 5-band picture, checked pixel by pixel against the body with the expected bands laid on it.

#include <ostream>
#include <string>

#include "logic_fixture.h"

namespace zorvane {
namespace {

// The bytes run blue, green, red from the high end, so 0x0000FF is red. The colours are spelled
// out here, not read from the program's tables, so a wrong table entry shows up as a wrong pixel.
constexpr TColor kBlack = 0x000000;
constexpr TColor kBrown = 0x004080;
constexpr TColor kRed = 0x0000FF;
constexpr TColor kYellow = 0x00FFFF;
constexpr TColor kGreen = 0x008000;
constexpr TColor kViolet = 0xFF0080;

struct Rect {
    int x1, y1, x2, y2;
};

// Right and bottom edges exclusive.
constexpr Rect kFlatSlots[] = {
    {75, 3, 88, 65}, {115, 11, 128, 57}, {139, 11, 152, 57}, {163, 11, 176, 57}, {200, 4, 213, 64}};
// The overlay starts one pixel left of the fourth flat slot, at 162 and not 163, so a gold or
// silver multiplier needs its own corner.
constexpr int kMultiplierOverlayX = 162;
constexpr int kMultiplierOverlayY = 11;

// A flat multiplier fills its slot with one colour; silver, for x 0.01, and gold, for x 0.1, are
// pictures laid on the body.
enum class Multiplier { Flat, Silver, Gold };

// When the tolerance button is chosen: not at all, before the switch to 5 bands, or after it.
enum class ToleranceStep { None, SecondBefore, SecondAfter, SecondThenFirstAfter };

// One value, the way its tolerance is chosen, and the bands that must then be seen. The digits
// fill slots 1 to 3 from left to right.
struct FiveBandCase {
    const char* name;
    const char* value;
    ToleranceStep step;
    TColor digits[3];
    Multiplier multiplier;
    TColor flatMultiplier;  // only for Multiplier::Flat
    TColor tolerance;
    // GoogleTest finds this by its name and signature and prints the case's name in a failure,
    // where it would otherwise dump the bytes of the struct.
    friend void PrintTo(const FiveBandCase& c, std::ostream* out) { *out << c.name; }
};

// The exclusive edges make the first slot cover x from 75 to 87 and y from 3 to 64.
void PaintFlat(Bitmap& picture, const Rect& slot, TColor colour) {
    for (int y = slot.y1; y < slot.y2; ++y) {
        for (int x = slot.x1; x < slot.x2; ++x) {
            picture.SetPixel(x, y, colour);
        }
    }
}

// Every pixel is copied, with no colour treated as transparent, so the overlay's own background
// covers the body too.
void PaintOverlay(Bitmap& picture, const Bitmap& overlay, int left, int top) {
    for (int y = 0; y < overlay.Height(); ++y) {
        for (int x = 0; x < overlay.Width(); ++x) {
            picture.SetPixel(left + x, top + y, overlay.Pixel(x, y));
        }
    }
}

// The shown picture comes from the logic, the expected one from templates and the constants above.
// A mistake in the logic's slots or colours therefore cannot repeat itself on the expected side.
class FiveBandPaintingTest : public LogicTest, public testing::WithParamInterface<FiveBandCase> {
  protected:
    void ChooseSecondTolerance() {
        Run([this] { logic->SelectTolerance(ToleranceChoice::Second); });
    }
    void ChooseFiveBands() {
        Run([this] { logic->SelectBandCode(BandCode::FiveBand); });
    }

    // Builds the picture from the bare body up: three digits, the multiplier, then the tolerance.
    // The body is the 4-band template, which serves both codes.
    [[nodiscard]] Bitmap Expected(const FiveBandCase& c) const {
        Bitmap picture = Template("4bandNull.bmp");
        for (int slot = 0; slot < 3; ++slot) {
            PaintFlat(picture, kFlatSlots[slot], c.digits[slot]);
        }
        if (c.multiplier == Multiplier::Flat) {
            PaintFlat(picture, kFlatSlots[3], c.flatMultiplier);
        } else {
            PaintOverlay(
                picture,
                Template(c.multiplier == Multiplier::Gold ? "GoldImage.bmp" : "SilverImage.bmp"),
                kMultiplierOverlayX, kMultiplierOverlayY);
        }
        // The 5-band tolerances used here, brown for 1% and red for 2%, are flat, so this slot
        // needs no overlay case.
        PaintFlat(picture, kFlatSlots[4], c.tolerance);
        return picture;
    }
};

// The value is first drawn in four bands, which leaves a tolerance overlay around slot 4. The
// switch to five must start from a clean body: even the overlay's leftmost column, which the flat
// slot does not cover, would fail the comparison.
TEST_P(FiveBandPaintingTest, ShownPictureHasEveryBandInPlace) {
    const FiveBandCase& c = GetParam();
    Start();
    NewValue(c.value);
    // Chosen at this point, the second tolerance still means 10% silver; the switch has to turn it
    // into 2% red.
    if (c.step == ToleranceStep::SecondBefore) {
        ChooseSecondTolerance();
    }
    ChooseFiveBands();
    if (c.step == ToleranceStep::SecondAfter || c.step == ToleranceStep::SecondThenFirstAfter) {
        ChooseSecondTolerance();
    }
    // Going back to the first choice must paint brown over the red already in slot 5.
    if (c.step == ToleranceStep::SecondThenFirstAfter) {
        Run([this] { logic->SelectTolerance(ToleranceChoice::First); });
    }
    // The streamed text is evaluated on failure alone, and then there is at least one message to
    // index.
    ASSERT_TRUE(prompts.messages.empty()) << prompts.messages[0].text;

    const Bitmap expected = Expected(c);
    const Bitmap& shown = State().image1;
    // The loops run over the shown picture's size. Without these checks a picture cut short would
    // pass, and a larger one would be read beyond the expected one's edges.
    ASSERT_EQ(shown.Width(), expected.Width());
    ASSERT_EQ(shown.Height(), expected.Height());
    for (int y = 0; y < shown.Height(); ++y) {
        for (int x = 0; x < shown.Width(); ++x) {
            ASSERT_EQ(shown.Pixel(x, y), expected.Pixel(x, y)) << "at " << x << ", " << y;
        }
    }
}

// Three digits times a multiplier: 4R7 is 470 x 0.01, 1R0 is 100 x 0.01, 47R5 is 475 x 0.1, 1M2 is
// 120 x 10000 and 4K7 is 470 x 10. The 0 in the silver and gold rows fills the flat multiplier's
// place, which Expected does not read for them.
INSTANTIATE_TEST_SUITE_P(Values, FiveBandPaintingTest,
                         testing::Values(FiveBandCase{"SilverMultiplier4R7",
                                                      "4R7",
                                                      ToleranceStep::None,
                                                      {kYellow, kViolet, kBlack},
                                                      Multiplier::Silver,
                                                      0,
                                                      kBrown},
                                         FiveBandCase{"SilverMultiplier1R0SecondTolerance",
                                                      "1R0",
                                                      ToleranceStep::SecondAfter,
                                                      {kBrown, kBlack, kBlack},
                                                      Multiplier::Silver,
                                                      0,
                                                      kRed},
                                         FiveBandCase{"GoldMultiplier47R5",
                                                      "47R5",
                                                      ToleranceStep::None,
                                                      {kYellow, kViolet, kGreen},
                                                      Multiplier::Gold,
                                                      0,
                                                      kBrown},
                                         FiveBandCase{"YellowMultiplierRedTolerance1M2",
                                                      "1M2",
                                                      ToleranceStep::SecondBefore,
                                                      {kBrown, kRed, kBlack},
                                                      Multiplier::Flat,
                                                      kYellow,
                                                      kRed},
                                         FiveBandCase{"RedToleranceChosenIn5BandCode1M2",
                                                      "1M2",
                                                      ToleranceStep::SecondAfter,
                                                      {kBrown, kRed, kBlack},
                                                      Multiplier::Flat,
                                                      kYellow,
                                                      kRed},
                                         FiveBandCase{"BrownToleranceChosenBackIn5BandCode",
                                                      "4K7",
                                                      ToleranceStep::SecondThenFirstAfter,
                                                      {kYellow, kViolet, kBlack},
                                                      Multiplier::Flat,
                                                      kBrown,
                                                      kBrown}),
                         [](const testing::TestParamInfo<FiveBandCase>& p) {
                             // The name becomes part of the test's name, so each row needs a
                             // different one, made of letters, digits and underscores.
                             return std::string(p.param.name);
                         });

}  // namespace
}  // namespace zorvane
