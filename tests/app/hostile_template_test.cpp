// Template pictures the program did not draw itself: other sizes, palette forms, and files that
// break the format. The program must take what it can and refuse the rest with one error box.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "band_slots.h"
#include "bmp_writer.h"
#include "colour_tables.h"
#include "logic_fixture.h"

namespace zorvane {
namespace {

using Bytes = std::vector<std::uint8_t>;

// TColor holds blue in the high byte and red in the low one, so this is red 0x60, green 0x50, blue
// 0x40. It differs from the yellow, violet and red of "4K7", so a band that was not drawn shows up
// as a wrong pixel.
constexpr TColor kBody = 0x405060;
constexpr const char* kNeutralBody = "4bandNull.bmp";

// Offsets of header fields that the broken files below change.
constexpr std::size_t kPixelOffsetField = 10;
// The format stores width and height as signed 32-bit numbers. That is why a patched 0xFFFFFFFC
// reads as -4.
constexpr std::size_t kWidthField = 18;
constexpr std::size_t kHeightField = 22;
constexpr std::size_t kCompressionField = 30;
constexpr std::size_t kColoursUsedField = 46;

// Replaces any file already there. The stream closes on return, so the program finds the whole
// file when it starts.
void WriteFile(const std::filesystem::path& file, const Bytes& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// Reads a little-endian field. at() throws when the field runs past the end. The top byte is
// widened to unsigned first, because a value of 0x80 or more shifted by 24 does not fit a signed
// int.
[[nodiscard]] std::uint32_t ReadU32(const Bytes& bytes, std::size_t at) {
    return bytes.at(at) | (bytes.at(at + 1) << 8) | (bytes.at(at + 2) << 16) |
           (static_cast<std::uint32_t>(bytes.at(at + 3)) << 24);
}

// Works on its own copy, so a shared picture such as kSmall24 stays intact and calls can be nested
// to change two fields. The low byte goes first: 10000 is 0x2710 and is stored as 10 27 00 00.
[[nodiscard]] Bytes Patched(Bytes bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
        bytes.at(at + i) = static_cast<std::uint8_t>(value >> (8 * i));
    }
    return bytes;
}

[[nodiscard]] Bitmap Plain(int width, int height, TColor colour) {
    BitmapForm form;
    form.bitsPerPixel = 24;
    return Bitmap(width, height, form,
                  std::vector<std::uint32_t>(static_cast<std::size_t>(width * height), colour));
}

[[nodiscard]] Bytes SmallPalettePicture() {
    BitmapForm form;
    form.bitsPerPixel = 8;
    form.colourTable = {0x000000, 0xFFFFFF};
    // With a colour table the pixel values are indices, so all eight pixels here name entry 1,
    // white.
    return EncodeBmp(Bitmap(4, 2, form, std::vector<std::uint32_t>(8, 1)));
}

class HostileTemplateTest : public LogicTest {
  protected:
    // Must run before Start(), which reads the templates from the scratch folder.
    void ReplaceTemplate(const std::string& name, const Bytes& bytes) const {
        WriteFile(scratch.Templates() / name, bytes);
    }

    // The shown picture, pixel for pixel: the body, the bands of "4K7" in slots 1 to 3 at their
    // fixed places and the gold tolerance picture at its corner of slot 4, all cut at the edges.
    void ExpectFourKSevenOn(const Bitmap& body) const {
        const Bitmap& shown = State().image1;
        // The sizes are compared first because the loop below reads both pictures at the same
        // coordinates. A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(shown.Width(), body.Width());
        ASSERT_EQ(shown.Height(), body.Height());
        // 4K7 is 47 times 10 to the power 2, hence the colours of digits 4 and 7 and of multiplier
        // 2.
        const TColor bands[] = {kBandColours[4], kBandColours[7], kBandColours[2]};
        const Bitmap& gold = logic->Canvas().GoldImage();
        const PixelPoint corner = *kBandSlots[3].overlayCorner;
        for (int y = 0; y < shown.Height(); ++y) {
            for (int x = 0; x < shown.Width(); ++x) {
                TColor expected = body.Pixel(x, y);
                for (std::size_t slot = 0; slot < 3; ++slot) {
                    const BandSlot& s = kBandSlots[slot];
                    // Slot bounds are half open: x2 and y2 are the first column and row outside
                    // the band.
                    if (x >= s.x1 && x < s.x2 && y >= s.y1 && y < s.y2) {
                        expected = bands[slot];
                    }
                }
                // Tested after the bands, so the gold picture wins over anything beneath it. The
                // offset from the corner gives the matching pixel inside the gold picture.
                if (x >= corner.x && x < corner.x + gold.Width() && y >= corner.y &&
                    y < corner.y + gold.Height()) {
                    expected = gold.Pixel(x - corner.x, y - corner.y);
                }
                ASSERT_EQ(shown.Pixel(x, y), expected) << "at " << x << ", " << y;
            }
        }
    }
};

struct SizeCase {
    std::string name;
    int width;
    int height;
};

// LogicTest already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class OtherSizeTemplate : public HostileTemplateTest,
                          public testing::WithParamInterface<SizeCase> {};

TEST_P(OtherSizeTemplate, PictureTakesItsSizeAndSlotsKeepTheirPlaces) {
    const Bitmap body = Plain(GetParam().width, GetParam().height, kBody);
    ReplaceTemplate(kNeutralBody, EncodeBmp(body));
    Start();

    EXPECT_TRUE(prompts.messages.empty());
    ExpectFourKSevenOn(body);

    // Saving and loading again shows that an unusual size survives the writer as well as the
    // screen. The panel text and the four-band 5% suffix give the file name.
    Run([this] { logic->SaveBtnClick(); });
    const Bitmap saved = LoadBmpFile(scratch.DerivedImages() / "4K7_5%.bmp", "saved");
    EXPECT_EQ(saved, State().image1);
}

// Slot 2 covers column 120, as the palette test's reading at x = 121 and the batch test's at x =
// 120 suggest, so a picture 120 wide ends inside or at the edge of it. The one-pixel picture
// leaves just (0, 0) to compare.
INSTANTIATE_TEST_SUITE_P(Sizes, OtherSizeTemplate,
                         testing::Values(SizeCase{"Larger", 400, 100},
                                         SizeCase{"CutThroughTheSecondSlot", 120, 40},
                                         SizeCase{"OnePixel", 1, 1}),
                         [](const testing::TestParamInfo<SizeCase>& p) { return p.param.name; });

TEST_F(HostileTemplateTest, BodyChoiceBringsBackTheOrdinarySize) {
    ReplaceTemplate(kNeutralBody, EncodeBmp(Plain(400, 100, kBody)));
    Start();
    // Only the neutral template was replaced. Choosing blue loads an ordinary file, and the
    // picture must shrink from 400 by 100 to that file's size with the bands redrawn on it.
    Run([this] { logic->SelectBody(BodyColour::Blue); });

    EXPECT_TRUE(prompts.messages.empty());
    ExpectFourKSevenOn(Template("4bandblubmp.bmp"));
}

struct BrokenCase {
    std::string name;
    Bytes bytes;

    // Without this, GoogleTest would print a failing case as raw bytes.
    friend void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.name; }
};

class BrokenBodyTemplate : public HostileTemplateTest,
                           public testing::WithParamInterface<BrokenCase> {};

// A body that cannot be read costs one message and nothing more: the window still reaches its
// drawing layout, and later values and body choices work.
TEST_P(BrokenBodyTemplate, OneErrorBoxAndTheProgramGoesOn) {
    ReplaceTemplate(kNeutralBody, GetParam().bytes);
    Start();

    // ASSERT rather than EXPECT, because the next lines index the first message.
    ASSERT_EQ(prompts.messages.size(), 1U);
    EXPECT_EQ(prompts.messages[0].text, "Bitmap image is not valid.");
    EXPECT_EQ(prompts.messages[0].caption, "Zorvane");
    // The start-up picture stays, white at the ordinary size, and the first value is drawn on it.
    EXPECT_EQ(State().width, kDrawingWidth);
    EXPECT_EQ(State().panel2, "4K7");
    ExpectFourKSevenOn(Bitmap(299, 67));

    // The count checked after these two steps covers both, so neither the new value nor the blue
    // body may add a box.
    NewValue("5K6");
    EXPECT_EQ(State().panel2, "5K6");
    Run([this] { logic->SelectBody(BodyColour::Blue); });
    EXPECT_EQ(prompts.messages.size(), 1U) << "only the broken file is refused";
    EXPECT_EQ(State().image1.Width(), Template("4bandblubmp.bmp").Width());
}

[[nodiscard]] Bytes RunPastTheRowEnd() {
    Bytes bytes = SmallPalettePicture();
    // Drops the plain rows but keeps the headers and the colour table. The offset is read before
    // the cut: 14 + 40 + 2 * 4 = 62 bytes for two colours.
    bytes.resize(ReadU32(bytes, kPixelOffsetField));
    // In RLE8 a pair is a count and an index, so 05 01 asks for five pixels of entry 1, and 00 01
    // ends the picture. Compression value 1 selects that reading.
    bytes.insert(bytes.end(), {0x05, 0x01, 0x00, 0x01});  // five pixels on a row of four
    return Patched(bytes, kCompressionField, 1);
}

// Meant for shortening. A size above the current one would pad with zeros instead.
[[nodiscard]] Bytes Cut(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

// Two rows of 12 bytes after 54 bytes of headers, 78 bytes in all. The cases below alter copies of
// it.
const Bytes kSmall24 = EncodeBmp(Plain(4, 2, kBody));

// The headers lie in different ways. Cutting at 30 keeps width and height but ends just before the
// compression field. Ten thousand square claims 100 million pixels with 24 bytes of them present.
// Height 0x80000000 is the lowest signed value, which has no positive counterpart in 32 bits. The
// colour count is far above the 256 that eight-bit pixels can index.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenBodyTemplate,
    testing::Values(BrokenCase{"Empty", {}},
                    BrokenCase{"PngUnderABitmapName",
                               {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0}},
                    BrokenCase{"HeaderCut", Cut(kSmall24, 30)},
                    BrokenCase{"TenThousandSquare",
                               Patched(Patched(kSmall24, kWidthField, 10000), kHeightField, 10000)},
                    BrokenCase{"WidestWidth", Patched(kSmall24, kWidthField, 0x7FFFFFFF)},
                    BrokenCase{"LowestHeight", Patched(kSmall24, kHeightField, 0x80000000)},
                    BrokenCase{"NegativeWidth", Patched(kSmall24, kWidthField, 0xFFFFFFFC)},
                    BrokenCase{"ColourCountOverflow",
                               Patched(SmallPalettePicture(), kColoursUsedField, 305402420)},
                    BrokenCase{"RlePastTheRowEnd", RunPastTheRowEnd()}),
    [](const testing::TestParamInfo<BrokenCase>& p) { return p.param.name; });

// The overlays are loaded in turn, and a refusal ends the activation there: gold is already held,
// while silver and the gold tolerance picture stay empty. The width remains that of the form
// because the change to the drawing layout is not reached.
TEST_F(HostileTemplateTest, HugeOverlayStopsTheActivationWithOneBox) {
    ReplaceTemplate("SilverImage.bmp",
                    Patched(Patched(kSmall24, kWidthField, 10000), kHeightField, 10000));
    Start();

    ASSERT_EQ(prompts.messages.size(), 1U);
    EXPECT_EQ(prompts.messages[0].text, "Bitmap image is not valid.");
    EXPECT_EQ(State().width, kFormWidth);
    EXPECT_FALSE(logic->Canvas().GoldImage().Empty());
    EXPECT_TRUE(logic->Canvas().SilverImage().Empty());
    EXPECT_TRUE(logic->Canvas().GoldTolImage().Empty());
}

struct PaletteCase {
    std::string name;
    int bitsPerPixel;
    std::uintmax_t savedBytes;  // headers, the seven-entry table and the padded rows
};

// A body with a few colours, each band colour of "4K7" with a near but not equal entry.
const std::vector<TColor> kPalette{
    kBody,    0x000000, 0xFFFFFF,
    0x30E0F0,  // nearest to yellow 0x00FFFF
    0xE02070,  // nearest to violet 0xFF0080
    0x1010E0,  // nearest to red 0x0000FF
    0x40C0F0,  // a gold
};

class PaletteTemplate : public HostileTemplateTest,
                        public testing::WithParamInterface<PaletteCase> {};

// On a palette body a band can only use colours from the table. Yellow 0x00FFFF takes 0x30E0F0,
// off by 48, 31 and 15 in blue, green and red, before 0x40C0F0, off by 64, 63 and 15.
TEST_P(PaletteTemplate, BandsTakeTheNearestColourAndSaveKeepsTheDepth) {
    BitmapForm form;
    form.bitsPerPixel = GetParam().bitsPerPixel;
    form.colourTable = kPalette;
    // Every pixel is index 0, so kBody must stay the first entry of kPalette.
    const Bitmap body(299, 67, form, std::vector<std::uint32_t>(299 * 67, 0));
    ReplaceTemplate(kNeutralBody, EncodeBmp(body));
    Start();

    const Bitmap& shown = State().image1;
    // Drawing may neither add table entries nor raise the depth. The file size below checks the
    // same for the saved picture.
    ASSERT_EQ(shown.Form(), form);
    EXPECT_EQ(shown.Pixel(81, 30), 0x30E0F0U) << "slot 1, yellow";
    EXPECT_EQ(shown.Pixel(121, 30), 0xE02070U) << "slot 2, violet";
    EXPECT_EQ(shown.Pixel(145, 30), 0x1010E0U) << "slot 3, red";
    EXPECT_EQ(shown.Pixel(5, 5), kBody);

    Run([this] { logic->SaveBtnClick(); });
    const std::filesystem::path saved = scratch.DerivedImages() / "4K7_5%.bmp";
    EXPECT_EQ(std::filesystem::file_size(saved), GetParam().savedBytes);
    EXPECT_EQ(LoadBmpFile(saved, "saved"), shown);
}

// Rows are padded to four bytes. At eight bits 299 pixels take 299 bytes, padded to 300. At four
// bits they take 150, padded to 152. The files are 20182 and 10266 bytes long.
INSTANTIATE_TEST_SUITE_P(Depths, PaletteTemplate,
                         testing::Values(PaletteCase{"EightBit", 8, 14 + 40 + 28 + 67 * 300},
                                         PaletteCase{"FourBit", 4, 14 + 40 + 28 + 67 * 152}),
                         [](const testing::TestParamInfo<PaletteCase>& p) { return p.param.name; });

}  // namespace
}  // namespace zorvane
