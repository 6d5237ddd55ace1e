/*
 * Checks the BMP writer against the reader, against Qt and against bytes worked out by hand. Each
 * form case yields a random picture from its size, pixel form and sample bound; one test encodes
 * it, checks the length and decodes it again, the other hands the encoded bytes to Qt. Qt is the
 * independent judge: a mistake shared by writer and reader would survive the round trip. Separate
 * tests pin the header fields and row layout of a 24-bit file, and the empty result for pictures
 * without pixels.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "bitmap.h"
#include "bmp_builder.h"
#include "bmp_reader.h"
#include "bmp_writer.h"
#include "qt_oracle.h"

namespace zorvane {
namespace {

using test::ReadU16;
using test::ReadU32;

struct FormCase {
    std::string name;
    int width;
    int height;
    BitmapForm form;
    std::uint32_t sampleLimit;  // samples are drawn below this bound
    std::size_t fileBytes;      // worked out by hand from the file layout
    int qtTolerance;            // Qt widens 5- and 6-bit channels by shifting
};

// Entry 1 has step 37, which gives 0x00DA6F25: red 37, green 111, blue 218. Because 37 is odd, i *
// 37 takes a different low byte for each i below 256, so no two entries share a colour and a wrong
// index shows up in the pixels.
[[nodiscard]] BitmapForm PaletteForm(int bitsPerPixel, std::size_t entries, RowOrder order) {
    BitmapForm form;
    form.bitsPerPixel = bitsPerPixel;
    form.rowOrder = order;
    for (std::size_t i = 0; i < entries; ++i) {
        const auto step = static_cast<TColor>(i * 37);
        form.colourTable.push_back((step & 0xFF) | (((step * 3) & 0xFF) << 8) |
                                   ((255 - (step & 0xFF)) << 16));
    }
    return form;
}

[[nodiscard]] BitmapForm DirectForm(int bitsPerPixel, RowOrder order) {
    BitmapForm form;
    form.bitsPerPixel = bitsPerPixel;
    form.rowOrder = order;
    return form;
}

[[nodiscard]] BitmapForm FieldsForm(int bitsPerPixel, std::uint32_t red, std::uint32_t green,
                                    std::uint32_t blue, RowOrder order) {
    BitmapForm form = DirectForm(bitsPerPixel, order);
    // Selects explicit masks, which add 12 bytes between the 40-byte header and the pixels.
    form.bitFields = true;
    form.redMask = red;
    form.greenMask = green;
    form.blueMask = blue;
    return form;
}

[[nodiscard]] Bitmap RandomPicture(const FormCase& c) {
    // Seeding from the size makes both tests of a case see the same picture, so a failure can be
    // repeated.
    std::mt19937 random(static_cast<unsigned>(c.width * 131 + c.height));
    // The distribution includes its upper end, hence the minus one; a sampleLimit of 0 would wrap
    // round to the full 32-bit range.
    std::uniform_int_distribution<std::uint32_t> sample(0, c.sampleLimit - 1);
    std::vector<std::uint32_t> samples(static_cast<std::size_t>(c.width * c.height));
    for (auto& s : samples) {
        s = sample(random);
    }
    return Bitmap(c.width, c.height, c.form, samples);
}

class BmpFormRoundTrip : public testing::TestWithParam<FormCase> {};

TEST_P(BmpFormRoundTrip, DecodesBackToTheSamePicture) {
    const Bitmap picture = RandomPicture(GetParam());
    const std::vector<std::uint8_t> bytes = EncodeBmp(picture);

    EXPECT_EQ(bytes.size(), GetParam().fileBytes);
    EXPECT_EQ(ReadU32(bytes, 2), bytes.size());
    EXPECT_EQ(DecodeBmp(bytes), picture);
}

TEST_P(BmpFormRoundTrip, QtReadsTheSamePixels) {
    const Bitmap picture = RandomPicture(GetParam());
    const int distance = test::LargestDistance(picture, test::QtDecode(EncodeBmp(picture)));
    // A negative distance stands for a size mismatch and would slip through the upper bound below,
    // so it is checked first.
    EXPECT_GE(distance, 0) << "Qt reads another size";
    EXPECT_LE(distance, GetParam().qtTolerance);
}

constexpr auto kUp = RowOrder::BottomUp;
constexpr auto kDown = RowOrder::TopDown;

// The sizes add 14 + 40 header bytes, 4 per table entry, 12 for masks, and rows padded to 4 bytes.
// Fields565 is 5 by 3: 10 bytes a row become 12, so 54 + 12 + 36 = 102. Palette4 has 54 + 48 + 12
// = 114. A changed width, height or table needs its size worked out again.
INSTANTIATE_TEST_SUITE_P(
    Forms, BmpFormRoundTrip,
    testing::Values(
        FormCase{"Palette1", 13, 5, PaletteForm(1, 2, kUp), 2, 82, 0},
        FormCase{"Palette4", 7, 3, PaletteForm(4, 12, kUp), 12, 114, 0},
        FormCase{"Palette8TopDown", 5, 4, PaletteForm(8, 256, kDown), 256, 1110, 0},
        FormCase{"Palette8ShortTable", 3, 3, PaletteForm(8, 6, kUp), 6, 90, 0},
        FormCase{"Rgb555", 3, 2, DirectForm(16, kUp), 0x8000, 70, 7},
        FormCase{"Fields565", 5, 3, FieldsForm(16, 0xF800, 0x07E0, 0x001F, kUp), 0x10000, 102, 7},
        FormCase{"Fields555TopDown", 2, 2, FieldsForm(16, 0x7C00, 0x03E0, 0x001F, kDown), 0x8000,
                 74, 7},
        FormCase{"Rgb24", 5, 3, DirectForm(24, kUp), 0x1000000, 102, 0},
        FormCase{"Rgb24TopDown", 1, 4, DirectForm(24, kDown), 0x1000000, 70, 0},
        // Rows are written four pixels at a time: whole groups, and three left over.
        FormCase{"Rgb24WholeGroups", 8, 2, DirectForm(24, kUp), 0x1000000, 102, 0},
        FormCase{"Rgb24ThreeLeftOver", 7, 3, DirectForm(24, kUp), 0x1000000, 126, 0},
        FormCase{"Rgb32", 3, 2, DirectForm(32, kUp), 0x1000000, 78, 0},
        FormCase{"Fields32Default", 2, 3, FieldsForm(32, 0x00FF0000, 0x0000FF00, 0x000000FF, kUp),
                 0x1000000, 90, 0},
        FormCase{"Fields32HighBytes", 3, 1, FieldsForm(32, 0xFF000000, 0x00FF0000, 0x0000FF00, kUp),
                 0xFFFFFFFF, 78, 0}),
    [](const testing::TestParamInfo<FormCase>& p) { return p.param.name; });

// A row of 299 pixels takes 897 bytes, padded to 900, and 54 + 67 * 900 = 60354.
TEST(BmpWriter, TwentyFourBitBodyPictureIsSixtyThousandThreeHundredFiftyFourBytes) {
    Bitmap picture(299, 67);
    picture.SetPixel(0, 66, 0x00332211);   // bottom-left: the first pixel in the file
    picture.SetPixel(298, 0, 0x00665544);  // top-right: the last pixel in the file
    const std::vector<std::uint8_t> bytes = EncodeBmp(picture);

    ASSERT_EQ(bytes.size(), 60354U);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(ReadU32(bytes, 2), 60354U);
    EXPECT_EQ(ReadU32(bytes, 10), 54U);
    EXPECT_EQ(ReadU32(bytes, 14), 40U);
    EXPECT_EQ(ReadU32(bytes, 18), 299U);
    EXPECT_EQ(ReadU32(bytes, 22), 67U);
    EXPECT_EQ(ReadU16(bytes, 26), 1U);
    EXPECT_EQ(ReadU16(bytes, 28), 24U);
    EXPECT_EQ(ReadU32(bytes, 30), 0U);
    EXPECT_EQ(ReadU32(bytes, 34), 67U * 900U);
    EXPECT_EQ(ReadU32(bytes, 46), 0U);
    // Colours keep red in the low byte while the file stores blue first, so 0x00332211 appears as
    // 33 22 11. The next pixel was never set and is white.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 54, bytes.begin() + 60),
              (std::vector<std::uint8_t>{0x33, 0x22, 0x11, 0xFF, 0xFF, 0xFF}));
    const std::size_t lastPixel = 54 + 66 * 900 + 298 * 3;
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + static_cast<long>(lastPixel),
                                        bytes.begin() + static_cast<long>(lastPixel) + 3),
              (std::vector<std::uint8_t>{0x66, 0x55, 0x44}));
    // The three bytes after the 897 of pixel data must be zero in every row.
    for (std::size_t row = 0; row < 67; ++row) {
        const std::size_t filler = 54 + row * 900 + 897;
        EXPECT_EQ(bytes[filler] | bytes[filler + 1] | bytes[filler + 2], 0) << "row " << row;
    }
}

// One zero side is enough: 299 by 0 gives no bytes at all, not a bare header.
TEST(BmpWriter, EmptyPictureHasNoFileForm) {
    EXPECT_TRUE(EncodeBmp(Bitmap()).empty());
    EXPECT_TRUE(EncodeBmp(Bitmap(299, 0)).empty());
}

}  // namespace
}  // namespace zorvane
