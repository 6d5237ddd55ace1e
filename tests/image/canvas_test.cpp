/*
 * Checks rectangle filling and picture copying on small bitmaps, mostly by turning the result into
 * rows of letters and comparing them with a drawing in the case table. The canvas draws straight
 * into the bitmap it is given, so the tests inspect that bitmap afterwards. The last tests look at
 * stored samples and exact colours, where letters would not show how a palette target picks its
 * entry.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "bitmap.h"
#include "canvas.h"
#include "picture_text.h"

namespace zorvane {
namespace {

using Rows = std::vector<std::string>;

constexpr TColor kWhite = 0xFFFFFF;
constexpr TColor kPen = 0x0000FF;
constexpr TColor kBrush = 0x00FF00;

// Gives each colour used here its own letter; a new colour in a letter-based test needs an entry.
// The values 1 to 6 are the pixels of SixColours, a to f.
const std::map<TColor, char> kKey{{kWhite, '.'},   {kPen, 'P'},     {kBrush, 'B'},
                                  {0x000001, 'a'}, {0x000002, 'b'}, {0x000003, 'c'},
                                  {0x000004, 'd'}, {0x000005, 'e'}, {0x000006, 'f'}};

struct RectangleCase {
    std::string name;
    int x1;
    int y1;
    int x2;
    int y2;
    Rows expected;
};

class CanvasRectangle : public testing::TestWithParam<RectangleCase> {};

TEST_P(CanvasRectangle, FillsWithBrushInsideAPenOutline) {
    const RectangleCase& c = GetParam();
    Bitmap picture(6, 5);
    Canvas canvas(picture);
    canvas.SetPenColour(kPen);
    canvas.SetBrushColour(kBrush);
    canvas.Rectangle(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(test::PictureText(picture, kKey), c.expected);
}

// Shared by the cases that draw nothing: zero width, corners in reverse order (they are not
// swapped), and an area wholly outside.
const Rows kUntouched{"......", "......", "......", "......", "......"};

// The right and bottom edges are exclusive, so 1,1 to 5,4 covers columns 1 to 4 and rows 1 to 3.
// Clipping does not move the outline: from -2,-1 to 3,3 the left and top lines fall outside, and
// brush colour reaches the picture's edge.
INSTANTIATE_TEST_SUITE_P(
    Areas, CanvasRectangle,
    testing::Values(
        RectangleCase{"RightAndBottomExclusive",
                      1,
                      1,
                      5,
                      4,
                      {"......", ".PPPP.", ".PBBP.", ".PPPP.", "......"}},
        RectangleCase{
            "ClippedTopLeft", -2, -1, 3, 3, {"BBP...", "BBP...", "PPP...", "......", "......"}},
        RectangleCase{
            "ClippedBottomRight", 3, 2, 9, 8, {"......", "......", "...PPP", "...PBB", "...PBB"}},
        RectangleCase{"OneColumn", 2, 0, 3, 5, {"..P...", "..P...", "..P...", "..P...", "..P..."}},
        RectangleCase{
            "TwoByTwoIsAllOutline", 0, 0, 2, 2, {"PP....", "PP....", "......", "......", "......"}},
        RectangleCase{"NoWidth", 3, 1, 3, 4, kUntouched},
        RectangleCase{"Reversed", 5, 4, 1, 1, kUntouched},
        RectangleCase{"OutsideThePicture", 7, 0, 9, 3, kUntouched}),
    [](const testing::TestParamInfo<RectangleCase>& p) { return p.param.name; });

// Numbers the pixels row by row from 1, so the text reads "abc" over "def" and shows which source
// pixel landed where.
[[nodiscard]] Bitmap SixColours() {
    Bitmap source(3, 2);
    TColor colour = 1;
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            source.SetPixel(x, y, colour++);
        }
    }
    return source;
}

struct DrawCase {
    std::string name;
    int x;
    int y;
    Rows expected;
};

class CanvasDraw : public testing::TestWithParam<DrawCase> {};

TEST_P(CanvasDraw, CopiesTheSourceOpaquelyAndClipped) {
    Bitmap picture(4, 3);
    Canvas(picture).Draw(GetParam().x, GetParam().y, SixColours());
    EXPECT_EQ(test::PictureText(picture, kKey), GetParam().expected);
}

// At -1,-1 the source's second row and column land on the origin, leaving "ef". FarOff uses the
// extremes of int, where x plus the source width no longer fits, so clipping has to cope without
// that sum overflowing. Its y is written as a subtraction because 2147483648 is not an int
// literal.
INSTANTIATE_TEST_SUITE_P(
    Places, CanvasDraw,
    testing::Values(DrawCase{"AtTheOrigin", 0, 0, {"abc.", "def.", "...."}},
                    DrawCase{"AcrossTheRightEdge", 2, 1, {"....", "..ab", "..de"}},
                    DrawCase{"AcrossTheTopLeft", -1, -1, {"ef..", "....", "...."}},
                    DrawCase{"AcrossTheBottom", 1, 2, {"....", "....", ".abc"}},
                    DrawCase{"PastTheRight", 4, 0, {"....", "....", "...."}},
                    DrawCase{"PastTheLeft", -3, 0, {"....", "....", "...."}},
                    DrawCase{"FarOff", 2147483647, -2147483647 - 1, {"....", "....", "...."}}),
    [](const testing::TestParamInfo<DrawCase>& p) { return p.param.name; });

TEST(Canvas, EmptySourceDrawsNothing) {
    Bitmap picture(4, 3);
    const Bitmap before = picture;
    Canvas(picture).Draw(1, 1, Bitmap());
    EXPECT_EQ(picture, before);
}

// Pure red 0x0000FF is 55 away from entry 2 and 255 from black, so index 2 is stored; blue
// 0xF00000 is 10 from entry 3.
TEST(Canvas, PaletteTargetStoresTheNearestColourOfItsTable) {
    BitmapForm form;
    form.bitsPerPixel = 8;
    form.colourTable = {0x000000, 0xFFFFFF, 0x0000C8, 0xFA0000};
    Bitmap picture(3, 1, form, {0, 0, 0});
    Canvas canvas(picture);
    canvas.SetPenColour(0x0000FF);
    canvas.SetBrushColour(0x0000FF);
    canvas.Rectangle(0, 0, 1, 1);
    Bitmap blue(1, 1);
    blue.SetPixel(0, 0, 0xF00000);
    canvas.Draw(2, 0, blue);

    EXPECT_EQ(picture.Sample(0, 0), 2U);
    EXPECT_EQ(picture.Pixel(0, 0), 0x0000C8U);
    EXPECT_EQ(picture.Sample(1, 0), 0U);
    EXPECT_EQ(picture.Sample(2, 0), 3U);
    // Drawing must not add or alter table entries to fit a new colour.
    EXPECT_EQ(picture.Form(), form);
}

TEST(Canvas, TwentyFourBitTargetKeepsColoursExactly) {
    Bitmap picture(2, 2);
    Canvas canvas(picture);
    canvas.SetPenColour(0x1D99CD);
    canvas.SetBrushColour(0x1D99CD);
    // A 2 by 2 rectangle is all outline, so the pixel read below comes from the pen.
    canvas.Rectangle(0, 0, 2, 2);
    EXPECT_EQ(picture.Pixel(1, 1), 0x1D99CDU);
}

}  // namespace
}  // namespace zorvane
