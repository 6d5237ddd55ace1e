/*
 * Checks a picture class through its pixels, its raw samples and its storage form. The first tests
 * cover sizing, where new area has to be white or the nearest colour the form can hold. Two
 * parameterised suites follow: one paints a colour and reads it back at the precision of each
 * form, the other hands the constructor inputs that contradict each other and expects it to throw.
 * Depth and Fields build the forms for both suites.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "bitmap.h"

namespace zorvane {
namespace {

constexpr TColor kWhite = 0xFFFFFF;

// Gives true for a picture without pixels, so a test has to check the size or Empty() separately.
[[nodiscard]] bool AllPixels(const Bitmap& picture, TColor colour) {
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (picture.Pixel(x, y) != colour) {
                return false;
            }
        }
    }
    return true;
}

TEST(Bitmap, SizedBitmapIsWhiteTwentyFourBitBottomUp) {
    const Bitmap picture(3, 2);
    EXPECT_TRUE(AllPixels(picture, kWhite));
    EXPECT_EQ(picture.Form().bitsPerPixel, 24);
    EXPECT_EQ(picture.Form().rowOrder, RowOrder::BottomUp);
    EXPECT_TRUE(picture.Form().colourTable.empty());
}

TEST(Bitmap, EmptyBitmapSizedHeightThenWidthBecomesWhite) {
    Bitmap picture;
    EXPECT_TRUE(picture.Empty());
    // With a height but no width there are still no pixels, so the picture counts as empty while
    // it already remembers the 67.
    picture.SetHeight(67);
    EXPECT_TRUE(picture.Empty());
    EXPECT_EQ(picture.Height(), 67);
    picture.SetWidth(299);
    EXPECT_FALSE(picture.Empty());
    EXPECT_EQ(picture.Width(), 299);
    EXPECT_TRUE(AllPixels(picture, kWhite));
}

TEST(Bitmap, ResizingKeepsThePixelsInsideAndWhitensTheNewArea) {
    Bitmap picture(3, 2);
    picture.SetPixel(0, 0, 0x0000FF);
    picture.SetPixel(2, 1, 0x000000);

    // Widening 3 to 5 adds columns 3 and 4. The old pixels must keep their x and y, although the
    // length of each row has changed.
    picture.SetWidth(5);
    EXPECT_EQ(picture.Pixel(0, 0), 0x0000FFU);
    EXPECT_EQ(picture.Pixel(2, 1), 0x000000U);
    EXPECT_EQ(picture.Pixel(3, 1), kWhite);
    EXPECT_EQ(picture.Pixel(4, 0), kWhite);

    // Shrinking drops row 1 for good. Growing back to three rows does not recover the black pixel
    // at (2, 1), which now reads white, while row 0 is kept.
    picture.SetHeight(1);
    picture.SetHeight(3);
    EXPECT_EQ(picture.Pixel(0, 0), 0x0000FFU);
    EXPECT_EQ(picture.Pixel(2, 1), kWhite);
}

TEST(Bitmap, SettingTheSameSizeChangesNothing) {
    Bitmap picture(3, 2);
    picture.SetPixel(1, 1, 0x123456);
    // A full copy is compared later, so a change to the form or the size would be noticed as well
    // as one to the pixels.
    const Bitmap before = picture;
    picture.SetHeight(2);
    picture.SetWidth(3);
    EXPECT_EQ(picture, before);
}

TEST(Bitmap, NewAreaOfAPalettePictureTakesTheColourNearestWhite) {
    BitmapForm form;
    form.bitsPerPixel = 4;
    // None of these colours is pure white. 0xF0F0F0 at index 1 comes nearest, so the two new
    // pixels get sample 1 while the old one keeps its 2.
    form.colourTable = {0x000000, 0xF0F0F0, 0x0000FF};
    Bitmap picture(1, 1, form, {2});
    picture.SetWidth(3);
    EXPECT_EQ(picture.Samples(), (std::vector<std::uint32_t>{2, 1, 1}));
    EXPECT_EQ(picture.Form(), form);
}

struct PrecisionCase {
    std::string name;
    BitmapForm form;
    TColor painted;
    TColor read;  // worked out by hand: each channel rounded to its bits and widened back
};

// Sets only the depth and leaves the rest of the form at its defaults, with no colour table and no
// bit fields.
[[nodiscard]] BitmapForm Depth(int bits) {
    BitmapForm form;
    form.bitsPerPixel = bits;
    return form;
}

// Takes the masks in the order red, green, blue and switches bitFields on, since masks without
// that flag are refused. A mask of 0 means the form does not store that channel.
[[nodiscard]] BitmapForm Fields(int bits, std::uint32_t red, std::uint32_t green,
                                std::uint32_t blue) {
    BitmapForm form = Depth(bits);
    form.bitFields = true;
    form.redMask = red;
    form.greenMask = green;
    form.blueMask = blue;
    return form;
}

class BitmapPrecision : public testing::TestWithParam<PrecisionCase> {};

// The colour is 0x123456, so blue is 0x12, green 0x34 and red 0x56. With five bits red is 86 x 31
// / 255, rounded to 10, and widens back to 82 or 0x52. With six bits green 52 becomes 13 and then
// 53 or 0x35. Cutting off instead of rounding would give 12 and then 0x31.
TEST_P(BitmapPrecision, PaintedColourReadsBackAtThePrecisionOfTheForm) {
    Bitmap picture(1, 1, GetParam().form, {0});
    picture.SetPixel(0, 0, GetParam().painted);
    EXPECT_EQ(picture.Pixel(0, 0), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, BitmapPrecision,
    testing::Values(
        PrecisionCase{"TwentyFour", Depth(24), 0x123456, 0x123456},
        PrecisionCase{"ThirtyTwo", Depth(32), 0x123456, 0x123456},
        PrecisionCase{"Rgb555", Depth(16), 0x123456, 0x103152},
        PrecisionCase{"Fields565", Fields(16, 0xF800, 0x07E0, 0x001F), 0x123456, 0x103552},
        PrecisionCase{"Fields101010", Fields(32, 0x3FF00000, 0x000FFC00, 0x3FF), 0x123456,
                      0x123456},
        PrecisionCase{"FieldsWithoutBlue", Fields(16, 0xFF00, 0x00FF, 0), 0x123456, 0x003456},
        PrecisionCase{"PaletteNearest",
                      [] {
                          // One bit chooses between two entries. 0x203040 is nearer to the painted
                          // colour than black in each of the three channels, so it is what reads
                          // back.
                          BitmapForm form = Depth(1);
                          form.colourTable = {0x000000, 0x203040};
                          return form;
                      }(),
                      0x123456, 0x203040}),
    [](const testing::TestParamInfo<PrecisionCase>& p) { return p.param.name; });

// The samples are part of each case because some inputs are wrong only in their number or size: a
// 2 by 2 picture needs four samples and gets three.
struct RefusedCase {
    std::string name;
    int width;
    int height;
    BitmapForm form;
    std::vector<std::uint32_t> samples;
};

class BitmapRefused : public testing::TestWithParam<RefusedCase> {};

TEST_P(BitmapRefused, ConstructorThrows) {
    const RefusedCase& c = GetParam();
    EXPECT_THROW(Bitmap(c.width, c.height, c.form, c.samples), std::invalid_argument);
}

// The last three rows use the smallest sample that no longer fits: 2 for one bit, 0x10000 for
// sixteen and 0x1000000 for twenty-four. BrokenMask has a gap between its set bits, and 0x10000 as
// a mask lies just above the sixteen bits of a pixel.
INSTANTIATE_TEST_SUITE_P(
    Inputs, BitmapRefused,
    testing::Values(RefusedCase{"NegativeWidth", -1, 1, Depth(24), {}},
                    RefusedCase{"TooFewSamples", 2, 2, Depth(24), {0, 0, 0}},
                    RefusedCase{"TwoBits", 1, 1, Depth(2), {0}},
                    RefusedCase{"TableLongerThanTheDepthIndexes",
                                1,
                                1,
                                [] {
                                    // One bit can name only entries 0 and 1, so a third entry
                                    // could never be used.
                                    BitmapForm form = Depth(1);
                                    form.colourTable = {0, 1, 2};
                                    return form;
                                }(),
                                {0}},
                    RefusedCase{"TableOnTwentyFourBits",
                                1,
                                1,
                                [] {
                                    // At 24 bits the sample is the colour itself, so even a table
                                    // of one entry contradicts the depth.
                                    BitmapForm form = Depth(24);
                                    form.colourTable = {0};
                                    return form;
                                }(),
                                {0}},
                    RefusedCase{
                        "FieldsOnTwentyFourBits", 1, 1, Fields(24, 0xFF0000, 0xFF00, 0xFF), {0}},
                    RefusedCase{"BrokenMask", 1, 1, Fields(16, 0xF0F0, 0x000F, 0), {0}},
                    RefusedCase{"MaskPastSixteenBits", 1, 1, Fields(16, 0x10000, 0x000F, 0), {0}},
                    RefusedCase{"MasksWithoutFields",
                                1,
                                1,
                                [] {
                                    BitmapForm form = Fields(16, 0x7C00, 0x03E0, 0x1F);
                                    // The masks themselves are well formed; only the cleared flag
                                    // makes this form contradict itself.
                                    form.bitFields = false;
                                    return form;
                                }(),
                                {0}},
                    RefusedCase{"SampleTooWideForOneBit", 1, 1, Depth(1), {2}},
                    RefusedCase{"SampleTooWideForSixteenBits", 1, 1, Depth(16), {0x10000}},
                    RefusedCase{"SampleTooWideForTwentyFourBits", 1, 1, Depth(24), {0x1000000}}),
    [](const testing::TestParamInfo<RefusedCase>& p) { return p.param.name; });

// Valid positions are x 0 to 2 and y 0 to 1. The calls try the first column past the right edge,
// the one before the left edge and the first row below the bottom.
TEST(Bitmap, PixelsOutsideThePictureThrow) {
    Bitmap picture(3, 2);
    EXPECT_THROW((void)picture.Pixel(3, 0), std::out_of_range);
    EXPECT_THROW((void)picture.Pixel(-1, 0), std::out_of_range);
    EXPECT_THROW(picture.SetPixel(0, 2, 0), std::out_of_range);
}

}  // namespace
}  // namespace zorvane
