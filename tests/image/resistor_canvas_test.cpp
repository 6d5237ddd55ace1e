/*
 * Drives a ResistorCanvas with bitmaps of one solid colour, written to a temporary folder, and
 * checks its picture pixel by pixel. Most painting tests load a body, copy the picture, paint a
 * band or an overlay, and hand both pictures to Mismatches with the area expected to change. The
 * copy is the reference for everything outside that area, so it has to be taken before the
 * painting. Further tests fix what the picture holds after a load has failed and in what order the
 * overlay files are read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "bitmap.h"
#include "bmp_file.h"
#include "file_bytes.h"
#include "platform_error.h"
#include "resistor_canvas.h"
#include "temp_folder.h"

namespace zorvane {
namespace {

namespace fs = std::filesystem;

// The lowest byte of a TColor is red and the third is blue, so 0x0000FF is red and 0x37AFD4 is red
// D4, green AF, blue 37. The four overlay colours differ from one another, which lets a pixel tell
// which overlay was drawn.
constexpr TColor kWhite = 0xFFFFFF;
constexpr TColor kRed = 0x0000FF;
constexpr TColor kGoldColour = 0x37AFD4;
constexpr TColor kSilverColour = 0xC0C0C0;
constexpr TColor kGoldTolColour = 0x2090E0;
constexpr TColor kSilverTolColour = 0xA8A8A8;

// Pixels x left..right, y top..bottom, all inclusive.
struct Area {
    int left;
    int top;
    int right;
    int bottom;

    // Both ends count: {75, 3, 87, 64} holds 13 columns and 62 rows.
    [[nodiscard]] bool Holds(int x, int y) const {
        return x >= left && x <= right && y >= top && y <= bottom;
    }
};

// Sets each pixel itself, so the result does not depend on what a new Bitmap contains.
[[nodiscard]] Bitmap Solid(int width, int height, TColor colour) {
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.SetPixel(x, y, colour);
        }
    }
    return picture;
}

// The number of pixels that differ from: colour inside the area, the base picture elsewhere.
[[nodiscard]] int Mismatches(const Bitmap& picture, const Bitmap& base, Area area, TColor colour) {
    // Zero proves two things at once: the area is filled completely and nothing outside it has
    // changed. The base is read at the picture's coordinates, so it must be at least as large
    // wherever the area does not cover. Parts of the area beyond the picture's edge are not
    // counted.
    int wrong = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const TColor expected = area.Holds(x, y) ? colour : base.Pixel(x, y);
            wrong += picture.Pixel(x, y) != expected ? 1 : 0;
        }
    }
    return wrong;
}

// Gives each test its own folder and a canvas that reads its files from there; no body or overlay
// is loaded until a test asks for it.
class ResistorCanvasTest : public testing::Test {
  protected:
    ResistorCanvasTest() : mCanvas(mFolder.Path()) {}

    void Write(const std::string& name, const Bitmap& picture) {
        SaveBmpFile(picture, mFolder.Path() / name);
    }

    // White differs from the band and overlay colours used here, so any stray painting shows up as
    // a mismatch.
    void LoadWhiteBody() {
        Write("4bandNull.bmp", Solid(299, 67, kWhite));
        mCanvas.LoadBody("4bandNull.bmp");
    }

    // The first size is for the two band overlays, the second for the two tolerance overlays. All
    // four files must exist before the canvas loads them, because loading stops at the first one
    // missing.
    void LoadOverlays(int width, int height, int tolWidth, int tolHeight) {
        Write("GoldImage.bmp", Solid(width, height, kGoldColour));
        Write("SilverImage.bmp", Solid(width, height, kSilverColour));
        Write("Gold.bmp", Solid(tolWidth, tolHeight, kGoldTolColour));
        Write("Silver.bmp", Solid(tolWidth, tolHeight, kSilverTolColour));
        mCanvas.LoadOverlays();
    }

    // Takes the load method as a member pointer, so that LoadBody and LoadBodyUnsized share one
    // way of catching the error.
    [[nodiscard]] std::string ErrorOf(void (ResistorCanvas::*load)(const std::string&),
                                      const std::string& name) {
        try {
            (mCanvas.*load)(name);
        } catch (const PlatformError& error) {
            return error.what();
        }
        // Reached when the load succeeds; the text matches no expected message, so a missing
        // exception fails the comparison.
        return "no error";
    }

    // The folder must stay declared before the canvas: members are built in this order, and the
    // canvas is given the folder's path.
    test::TempFolder mFolder;
    ResistorCanvas mCanvas;
};

struct FillCase {
    int slot;
    Area covered;
};

class FillBandSlot : public ResistorCanvasTest, public testing::WithParamInterface<FillCase> {};

TEST_P(FillBandSlot, CoversExactlyTheSlot) {
    LoadWhiteBody();
    // A copy, since the canvas goes on to change its own picture.
    const Bitmap body = mCanvas.Picture();
    mCanvas.SetBandColour(kRed);
    mCanvas.FillBand(GetParam().slot);
    EXPECT_EQ(Mismatches(mCanvas.Picture(), body, GetParam().covered, kRed), 0);
}

// Every slot is 13 columns wide, but the heights differ: slot 1 has 62 rows (3 to 64), slots 2 to
// 4 have 46 (11 to 56) and slot 5 has 60 (4 to 63).
INSTANTIATE_TEST_SUITE_P(Slots, FillBandSlot,
                         testing::Values(FillCase{1, {75, 3, 87, 64}},
                                         FillCase{2, {115, 11, 127, 56}},
                                         FillCase{3, {139, 11, 151, 56}},
                                         FillCase{4, {163, 11, 175, 56}},
                                         FillCase{5, {200, 4, 212, 63}}),
                         [](const testing::TestParamInfo<FillCase>& p) {
                             return "Slot" + std::to_string(p.param.slot);
                         });

struct OverlayCase {
    std::string name;
    bool gold;
    int slot;
    int cornerX;
    int cornerY;
    TColor colour;  // tells which of the four pictures was drawn
};

class OverlaySlot : public ResistorCanvasTest, public testing::WithParamInterface<OverlayCase> {};

TEST_P(OverlaySlot, DrawsItsPictureAtTheSlotCorner) {
    const OverlayCase& c = GetParam();
    LoadWhiteBody();
    LoadOverlays(14, 46, 11, 61);
    const Bitmap body = mCanvas.Picture();
    // Slot 5 takes the tolerance overlay, which was loaded with another size than the one for
    // slots 3 and 4.
    const bool tolerance = c.slot == 5;
    const int width = tolerance ? 11 : 14;
    const int height = tolerance ? 61 : 46;
    if (c.gold) {
        mCanvas.DrawGold(c.slot);
    } else {
        mCanvas.DrawSilver(c.slot);
    }
    // The area is inclusive, hence the -1: a 14 by 46 overlay at (139, 11) covers columns 139 to
    // 152 and rows 11 to 56.
    const Area covered{c.cornerX, c.cornerY, c.cornerX + width - 1, c.cornerY + height - 1};
    EXPECT_EQ(Mismatches(mCanvas.Picture(), body, covered, c.colour), 0);
}

// An overlay's corner need not be the corner that FillBand uses. In slot 4 the overlay starts at
// column 162, one left of the fill, and its 14 columns end at 175 like the fill; in slot 5 it
// starts at (203, 3) instead of (200, 4).
INSTANTIATE_TEST_SUITE_P(
    Corners, OverlaySlot,
    testing::Values(OverlayCase{"GoldSlot3", true, 3, 139, 11, kGoldColour},
                    OverlayCase{"GoldSlot4OneColumnLeft", true, 4, 162, 11, kGoldColour},
                    OverlayCase{"GoldSlot5", true, 5, 203, 3, kGoldTolColour},
                    OverlayCase{"SilverSlot3", false, 3, 139, 11, kSilverColour},
                    OverlayCase{"SilverSlot4OneColumnLeft", false, 4, 162, 11, kSilverColour},
                    OverlayCase{"SilverSlot5", false, 5, 203, 3, kSilverTolColour}),
    [](const testing::TestParamInfo<OverlayCase>& p) { return p.param.name; });

struct NothingCase {
    std::string name;
    // A member pointer, so that one test body can run DrawGold, DrawSilver and FillBand.
    void (ResistorCanvas::*paint)(int);
    int slot;
};

class PaintsNothing : public ResistorCanvasTest, public testing::WithParamInterface<NothingCase> {};

TEST_P(PaintsNothing, LeavesThePictureAsItWas) {
    LoadWhiteBody();
    LoadOverlays(14, 46, 11, 61);
    // The brush is red and the overlays are loaded, so a call that did paint would be visible on
    // the white body.
    mCanvas.SetBandColour(kRed);
    const Bitmap before = mCanvas.Picture();
    (mCanvas.*GetParam().paint)(GetParam().slot);
    EXPECT_EQ(mCanvas.Picture(), before);
}

// Slots 1 and 2 exist for FillBand but take no overlay here; 0, 6 and -1 lie outside the slots and
// must be ignored without an error.
INSTANTIATE_TEST_SUITE_P(Slots, PaintsNothing,
                         testing::Values(NothingCase{"GoldSlot1", &ResistorCanvas::DrawGold, 1},
                                         NothingCase{"SilverSlot2", &ResistorCanvas::DrawSilver, 2},
                                         NothingCase{"GoldSlot0", &ResistorCanvas::DrawGold, 0},
                                         NothingCase{"SilverSlot6", &ResistorCanvas::DrawSilver, 6},
                                         NothingCase{"FillSlot0", &ResistorCanvas::FillBand, 0},
                                         NothingCase{"FillSlot6", &ResistorCanvas::FillBand, 6},
                                         NothingCase{"FillSlotMinus1", &ResistorCanvas::FillBand,
                                                     -1}),
                         [](const testing::TestParamInfo<NothingCase>& p) { return p.param.name; });

// An overlay is drawn at its own size and is not stretched to the slot. At 10 by 40 it covers
// columns 139 to 148 and rows 11 to 50, and the red fill stays visible to the right and below.
TEST_F(ResistorCanvasTest, SmallOverlayLeavesTheEarlierBandAroundIt) {
    LoadWhiteBody();
    mCanvas.SetBandColour(kRed);
    mCanvas.FillBand(3);
    const Bitmap red = mCanvas.Picture();
    LoadOverlays(10, 40, 10, 40);
    mCanvas.DrawGold(3);

    EXPECT_EQ(Mismatches(mCanvas.Picture(), red, {139, 11, 148, 50}, kGoldColour), 0);
    EXPECT_EQ(mCanvas.Picture().Pixel(149, 11), kRed);
    EXPECT_EQ(mCanvas.Picture().Pixel(151, 56), kRed);
    EXPECT_EQ(mCanvas.Picture().Pixel(139, 51), kRed);
}

// Slots 3 to 5 are those that take an overlay, so here it is the empty pictures that keep the
// calls from drawing.
TEST_F(ResistorCanvasTest, OverlaysNeverLoadedDrawNothing) {
    LoadWhiteBody();
    const Bitmap before = mCanvas.Picture();
    for (int slot = 3; slot <= 5; ++slot) {
        mCanvas.DrawGold(slot);
        mCanvas.DrawSilver(slot);
    }
    EXPECT_EQ(mCanvas.Picture(), before);
}

// SetBandColour and RestorePen both change the pen and the brush together.
TEST_F(ResistorCanvasTest, PenAndBrushFollowBandColourAndTolerance) {
    mCanvas.SetBandColour(0x00FFFF);
    EXPECT_EQ(mCanvas.PenColour(), 0x00FFFFU);
    EXPECT_EQ(mCanvas.BrushColour(), 0x00FFFFU);
    mCanvas.RestorePen(0x1D99CD);
    EXPECT_EQ(mCanvas.PenColour(), 0x1D99CDU);
    EXPECT_EQ(mCanvas.BrushColour(), 0x1D99CDU);
}

// No file is written first. The failed load still leaves a 299 by 67 white picture, and the
// message names the file without its folder.
TEST_F(ResistorCanvasTest, MissingBodyLeavesAWhiteSizedPicture) {
    EXPECT_EQ(ErrorOf(&ResistorCanvas::LoadBody, "4bandNull.bmp"),
              "Cannot open file 4bandNull.bmp");
    EXPECT_EQ(mCanvas.Picture(), Solid(299, 67, kWhite));
}

TEST_F(ResistorCanvasTest, FailedBodyLoadKeepsTheBandsPainted) {
    LoadWhiteBody();
    mCanvas.SetBandColour(kRed);
    mCanvas.FillBand(1);
    const Bitmap painted = mCanvas.Picture();
    // With the file gone the second load fails. The picture already has the standard size, so the
    // sizing done before reading leaves the painted band alone.
    fs::remove(mFolder.Path() / "4bandNull.bmp");

    EXPECT_EQ(ErrorOf(&ResistorCanvas::LoadBody, "4bandNull.bmp"),
              "Cannot open file 4bandNull.bmp");
    EXPECT_EQ(mCanvas.Picture(), painted);
}

TEST_F(ResistorCanvasTest, BodyOfAnotherSizeKeepsItsSizeAndTheSlotCoordinates) {
    Write("4bandblubmp.bmp", Solid(100, 20, 0xFF0000));
    mCanvas.LoadBody("4bandblubmp.bmp");
    ASSERT_EQ(mCanvas.Picture().Width(), 100);
    ASSERT_EQ(mCanvas.Picture().Height(), 20);
    const Bitmap body = mCanvas.Picture();
    mCanvas.SetBandColour(kRed);
    mCanvas.FillBand(1);
    // Slot 1 normally reaches down to row 64; on a picture 20 rows high it is cut off at row 19,
    // while its columns stay 75 to 87.
    EXPECT_EQ(Mismatches(mCanvas.Picture(), body, {75, 3, 87, 19}, kRed), 0);
}

// LoadBody brings the picture to 299 by 67 before it opens the file. After the failure the old 100
// by 20 black pixels remain at the top left, and the space gained is white.
TEST_F(ResistorCanvasTest, BodyLoadSizesBeforeItFails) {
    Write("small.bmp", Solid(100, 20, 0x000000));
    mCanvas.LoadBody("small.bmp");
    EXPECT_THROW(mCanvas.LoadBody("4bandNull.bmp"), PlatformError);

    const Bitmap& picture = mCanvas.Picture();
    // The sizes must be right before Mismatches runs, since it reads the white base at every
    // coordinate of this picture outside the area.
    ASSERT_EQ(picture.Width(), 299);
    ASSERT_EQ(picture.Height(), 67);
    EXPECT_EQ(Mismatches(picture, Solid(299, 67, kWhite), {0, 0, 99, 19}, 0x000000), 0);
}

// LoadBodyUnsized skips that sizing step, so after a failure the picture is still 100 by 20 with
// its old pixels.
TEST_F(ResistorCanvasTest, UnsizedLoadThatFailsChangesNothing) {
    Write("small.bmp", Solid(100, 20, 0x000000));
    mCanvas.LoadBody("small.bmp");
    const Bitmap before = mCanvas.Picture();
    EXPECT_EQ(ErrorOf(&ResistorCanvas::LoadBodyUnsized, "4bandblubmp.bmp"),
              "Cannot open file 4bandblubmp.bmp");
    EXPECT_EQ(mCanvas.Picture(), before);
}

TEST_F(ResistorCanvasTest, BodyThatIsNoBitmapIsNotValid) {
    // The file opens and begins with the right two letters but ends after four bytes, so the
    // complaint is about its content and not about opening it.
    test::WriteFileBytes(mFolder.Path() / "4bandNull.bmp", {'B', 'M', 0, 0});
    EXPECT_EQ(ErrorOf(&ResistorCanvas::LoadBody, "4bandNull.bmp"), "Bitmap image is not valid");
}

// Gold.bmp and Silver.bmp go into the tolerance pictures. The two overlays of a pair have the same
// size, so it is the colour that would expose a swap.
TEST_F(ResistorCanvasTest, OverlaysLoadIntoTheirOwnPictures) {
    LoadOverlays(14, 46, 11, 61);
    EXPECT_EQ(mCanvas.GoldImage(), Solid(14, 46, kGoldColour));
    EXPECT_EQ(mCanvas.SilverImage(), Solid(14, 46, kSilverColour));
    EXPECT_EQ(mCanvas.GoldTolImage(), Solid(11, 61, kGoldTolColour));
    EXPECT_EQ(mCanvas.SilverTolImage(), Solid(11, 61, kSilverTolColour));
}

TEST_F(ResistorCanvasTest, OverlayLoadingStopsAtTheFirstMissingFile) {
    Write("GoldImage.bmp", Solid(14, 46, kGoldColour));
    // Present on purpose: its picture must still be empty afterwards, which shows that
    // SilverImage.bmp is read before it.
    Write("Gold.bmp", Solid(11, 61, kGoldTolColour));
    try {
        mCanvas.LoadOverlays();
        // FAIL returns from the test, so the checks below run only after the expected exception.
        FAIL() << "loaded";
    } catch (const PlatformError& error) {
        EXPECT_STREQ(error.what(), "Cannot open file SilverImage.bmp");
    }
    EXPECT_FALSE(mCanvas.GoldImage().Empty());
    EXPECT_TRUE(mCanvas.SilverImage().Empty());
    EXPECT_TRUE(mCanvas.GoldTolImage().Empty());
    EXPECT_TRUE(mCanvas.SilverTolImage().Empty());
}

}  // namespace
}  // namespace zorvane
