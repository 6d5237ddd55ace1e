/*
 * Decodes hand-laid bitmaps and checks the samples, the colours and the form that the picture
 * keeps from its file. Samples are the raw values in the picture, listed from the top row, while
 * Pixel gives the resulting colour. Several tests also encode the picture again and decode the
 * result; some of them compare it with Qt's decoder, so that an error shared by reader and writer
 * does not go unnoticed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "bitmap.h"
#include "bmp_builder.h"
#include "bmp_reader.h"
#include "bmp_writer.h"
#include "qt_oracle.h"

namespace zorvane {
namespace {

using test::BmpBuilder;
using test::ReadU32;
using Samples = std::vector<std::uint32_t>;

// Red is the low byte of a TColor, so entry 1 is red and entry 3 is blue.
const std::vector<TColor> kFiveColours{0x000000, 0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF};

// The data begins with the bottom row. The codes leave pixels undrawn in two ways, by an early end
// of line and by a delta, and both must read as index 0.
[[nodiscard]] BmpBuilder Rle8Fixture() {
    BmpBuilder b;
    b.width = 4;
    b.height = 3;
    b.bitsPerPixel = 8;
    b.compression = 1;
    b.coloursUsed = 5;
    b.colourTable = kFiveColours;
    b.pixels = {
        0x03, 0x01,                          // bottom row: three of colour 1
        0x00, 0x00,                          // end of line: the fourth pixel is skipped
        0x00, 0x03, 0x02, 0x03, 0x01, 0x00,  // absolute run of three, padded to even
        0x01, 0x04,                          // one of colour 4
        0x00, 0x00,                          // end of line
        0x00, 0x02, 0x02, 0x00,              // delta: two to the right
        0x02, 0x03,                          // two of colour 3
        0x00, 0x01,                          // end of bitmap
    };
    return b;
}

// The absolute run of five nibbles takes three bytes, the last low nibble being unused, so one
// more byte is needed to reach an even count. With the single pixel after it, the top row is
// exactly six wide.
[[nodiscard]] BmpBuilder Rle4Fixture() {
    BmpBuilder b;
    b.width = 6;
    b.height = 2;
    b.bitsPerPixel = 4;
    b.compression = 2;
    b.coloursUsed = 5;
    b.colourTable = kFiveColours;
    b.pixels = {
        0x05, 0x12,                    // bottom row: 1 2 1 2 1
        0x00, 0x00,                    // end of line: the sixth pixel is skipped
        0x00, 0x05, 0x34, 0x12, 0x40,  // absolute run of five nibbles: 3 4 1 2 4
        0x00,                          // padding to a 16-bit boundary
        0x01, 0x20,                    // one pixel, the high nibble: 2
        0x00, 0x01,                    // end of bitmap
    };
    return b;
}

TEST(BmpReader, Rle8RunsAbsoluteRunsDeltasAndSkippedPixels) {
    const Bitmap picture = DecodeBmp(Rle8Fixture().Build());

    ASSERT_EQ(picture.Width(), 4);
    ASSERT_EQ(picture.Height(), 3);
    // The first line is the top row, which comes last in the data: the delta skips columns 0 and
    // 1, and the run of two fills columns 2 and 3.
    EXPECT_EQ(picture.Samples(), (Samples{0, 0, 3, 3,  //
                                          2, 3, 1, 4,  //
                                          1, 1, 1, 0}));
    EXPECT_EQ(picture.Form().bitsPerPixel, 8);
    EXPECT_EQ(picture.Form().colourTable, kFiveColours);
    EXPECT_EQ(picture.Pixel(3, 1), 0xFFFFFFU);
}

TEST(BmpReader, Rle4NibblesOddRunsAndPadding) {
    const Bitmap picture = DecodeBmp(Rle4Fixture().Build());

    ASSERT_EQ(picture.Width(), 6);
    ASSERT_EQ(picture.Height(), 2);
    EXPECT_EQ(picture.Samples(), (Samples{3, 4, 1, 2, 4, 2,  //
                                          1, 2, 1, 2, 1, 0}));
    EXPECT_EQ(picture.Form().bitsPerPixel, 4);
}

class CompressedRoundTrip : public testing::TestWithParam<BmpBuilder> {};

// The picture keeps the depth of its source but not the compression, so the header written must be
// 40 bytes long with compression 0 at byte 30. A distance of 0 means that Qt sees exactly the same
// colours.
TEST_P(CompressedRoundTrip, WritesUncompressedAtTheSameDepth) {
    const Bitmap picture = DecodeBmp(GetParam().Build());
    const std::vector<std::uint8_t> bytes = EncodeBmp(picture);

    EXPECT_EQ(ReadU32(bytes, 14), 40U);
    EXPECT_EQ(test::ReadU16(bytes, 28), GetParam().bitsPerPixel);
    EXPECT_EQ(ReadU32(bytes, 30), 0U);
    EXPECT_EQ(DecodeBmp(bytes), picture);
    EXPECT_EQ(test::LargestDistance(picture, test::QtDecode(bytes)), 0);
}

INSTANTIATE_TEST_SUITE_P(Rle, CompressedRoundTrip, testing::Values(Rle8Fixture(), Rle4Fixture()));

// A 12-byte header has no colour count, so the table length follows from the offset: the pixels
// start at 35, the headers end at 26, and 9 bytes of three-byte entries make 3 colours. Encoding
// turns this into a 40-byte header with the count written out.
TEST(BmpReader, CoreHeaderTakesItsShortTableFromThePixelOffset) {
    BmpBuilder b;
    b.headerSize = 12;
    b.width = 3;
    b.height = 2;
    b.bitsPerPixel = 8;
    b.colourTable = {0x102030, 0x405060, 0x708090};
    b.pixels = {2, 1, 0, 0,  // bottom row
                0, 2, 1, 0};
    const Bitmap picture = DecodeBmp(b.Build());

    EXPECT_EQ(picture.Form().colourTable, b.colourTable);
    EXPECT_EQ(picture.Pixel(0, 0), 0x102030U);
    EXPECT_EQ(picture.Pixel(1, 0), 0x708090U);
    EXPECT_EQ(picture.Pixel(0, 1), 0x708090U);
    EXPECT_EQ(picture.Pixel(2, 1), 0x102030U);

    const std::vector<std::uint8_t> written = EncodeBmp(picture);
    EXPECT_EQ(ReadU32(written, 14), 40U);
    EXPECT_EQ(ReadU32(written, 46), 3U);
    EXPECT_EQ(DecodeBmp(written), picture);
    EXPECT_EQ(test::LargestDistance(picture, test::QtDecode(written)), 0);
}

// Pixels are stored blue, green, red, so 01 02 03 becomes 0x010203 with blue in the high byte. The
// two zeros pad the six-byte row to eight.
TEST(BmpReader, CoreHeaderTwentyFourBit) {
    BmpBuilder b;
    b.headerSize = 12;
    b.width = 2;
    b.height = 1;
    b.pixels = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0, 0};
    const Bitmap picture = DecodeBmp(b.Build());

    EXPECT_EQ(picture.Pixel(0, 0), 0x010203U);
    EXPECT_EQ(picture.Pixel(1, 0), 0x040506U);
}

// A 16-byte header ends right after the depth. Compression and colour count then read as zero, and
// the table length comes from the offset: (38 - 30) / 4 = 2 entries.
TEST(BmpReader, ShortOs2HeaderReadsMissingFieldsAsZero) {
    BmpBuilder b;
    b.headerSize = 16;
    b.width = 2;
    b.height = 1;
    b.bitsPerPixel = 8;
    b.colourTable = {0xAABBCC, 0x112233};
    b.pixels = {1, 0, 0, 0};
    const Bitmap picture = DecodeBmp(b.Build());

    EXPECT_EQ(picture.Form().colourTable, b.colourTable);
    EXPECT_EQ(picture.Pixel(0, 0), 0x112233U);
    EXPECT_EQ(picture.Pixel(1, 0), 0xAABBCCU);
}

// The masks belong to the 124-byte header, so the pixels follow it directly at byte 138. Looking
// for masks after the header would take the pixel bytes for them.
TEST(BmpReader, MasksInsideAVersionFiveHeader) {
    BmpBuilder b;
    b.headerSize = 124;
    b.width = 2;
    b.height = 1;
    b.bitsPerPixel = 16;
    b.compression = 3;
    b.masks = {0xF800, 0x07E0, 0x001F};
    b.pixels = {0x00, 0xF8, 0x1F, 0x00};  // pure red, pure blue
    const Bitmap picture = DecodeBmp(b.Build());

    EXPECT_TRUE(picture.Form().bitFields);
    EXPECT_EQ(picture.Form().greenMask, 0x07E0U);
    EXPECT_EQ(picture.Pixel(0, 0), 0x0000FFU);
    EXPECT_EQ(picture.Pixel(1, 0), 0xFF0000U);
}

// Channel values are scaled and rounded: 131.6 becomes 132, which is 0x84, where cutting off the
// fraction would give 0x83.
TEST(BmpReader, SixteenBitChannelsWidenToFullWhite) {
    BmpBuilder b;
    b.width = 2;
    b.height = 1;
    b.bitsPerPixel = 16;
    b.pixels = {0xFF, 0x7F, 0x10, 0x42};  // 0x7FFF white; 0x4210 = 16, 16, 16 in 5-5-5
    const Bitmap picture = DecodeBmp(b.Build());

    EXPECT_EQ(picture.Pixel(0, 0), 0xFFFFFFU);
    EXPECT_EQ(picture.Pixel(1, 0), 0x848484U);  // 16 * 255 / 31 = 131.6
}

TEST(BmpReader, HonoursAGapBeforeThePixels) {
    BmpBuilder b;
    b.width = 1;
    b.height = 2;
    b.bitsPerPixel = 8;
    b.coloursUsed = 2;
    b.colourTable = {0x000000, 0xFFFFFF};
    // The table ends at byte 62 and the pixels start at 162, so the reader has to follow the
    // offset field rather than the end of the table.
    b.pixelOffset = 14 + 40 + 8 + 100;
    b.pixels = {1, 0, 0, 0, 0, 0, 0, 0};
    const Bitmap picture = DecodeBmp(b.Build());

    EXPECT_EQ(picture.Pixel(0, 1), 0xFFFFFFU);
    EXPECT_EQ(picture.Pixel(0, 0), 0x000000U);
}

// A negative height marks the first stored row as the top one. Height stays positive, and the
// direction is kept in the form.
TEST(BmpReader, TopDownRowsAreKeptInTheForm) {
    BmpBuilder b;
    b.width = 1;
    b.height = -2;
    b.pixels = {0x11, 0x22, 0x33, 0, 0x44, 0x55, 0x66, 0};
    const Bitmap picture = DecodeBmp(b.Build());

    EXPECT_EQ(picture.Height(), 2);
    EXPECT_EQ(picture.Form().rowOrder, RowOrder::TopDown);
    EXPECT_EQ(picture.Pixel(0, 0), 0x112233U);
    EXPECT_EQ(picture.Pixel(0, 1), 0x445566U);
}

// One bit can index two colours, so the third entry is dropped, yet the pixels are still found
// behind it. The top bit of 0x80 is the leftmost pixel, which gets index 1.
TEST(BmpReader, ColourTableIsCappedAtWhatTheDepthCanIndex) {
    BmpBuilder b;
    b.width = 8;
    b.height = 1;
    b.bitsPerPixel = 1;
    b.coloursUsed = 3;
    b.colourTable = {0x000001, 0x000002, 0x000003};
    b.pixels = {0x80, 0, 0, 0};
    const Bitmap picture = DecodeBmp(b.Build());

    EXPECT_EQ(picture.Form().colourTable, (std::vector<TColor>{0x000001, 0x000002}));
    EXPECT_EQ(picture.Pixel(0, 0), 0x000002U);
}

// 24-bit pixels carry their own colours, so the eight table bytes are passed over and do not
// appear in the form.
TEST(BmpReader, TableOfDeepPicturesIsSkipped) {
    BmpBuilder b;
    b.width = 1;
    b.height = 1;
    b.coloursUsed = 2;
    b.colourTable = {0x123456, 0x654321};
    b.pixels = {0x01, 0x02, 0x03, 0};
    const Bitmap picture = DecodeBmp(b.Build());

    EXPECT_TRUE(picture.Form().colourTable.empty());
    EXPECT_EQ(picture.Pixel(0, 0), 0x010203U);
}

// Index 7 has no entry in a table of one colour. It reads as black instead of failing, and the
// picture still survives a round trip.
TEST(BmpReader, IndexPastTheTableReadsBlack) {
    BmpBuilder b;
    b.width = 2;
    b.height = 1;
    b.bitsPerPixel = 8;
    b.coloursUsed = 1;
    b.colourTable = {0x808080};
    b.pixels = {0, 7, 0, 0};
    const Bitmap picture = DecodeBmp(b.Build());

    EXPECT_EQ(picture.Pixel(0, 0), 0x808080U);
    EXPECT_EQ(picture.Pixel(1, 0), 0x000000U);
    EXPECT_EQ(DecodeBmp(EncodeBmp(picture)), picture);
}

// Only 5 of the 12 pixel bytes are present, and the missing samples become index 0. Entry 0 is
// green here, so the last check tells that index apart from plain black.
TEST(BmpReader, PixelsThatEndEarlyLeaveColourTableEntryZero) {
    BmpBuilder b;
    b.width = 3;
    b.height = 3;
    b.bitsPerPixel = 8;
    b.coloursUsed = 3;
    b.colourTable = {0x00FF00, 0x0000FF, 0xFF0000};
    b.pixels = {1, 1, 1, 0,  // bottom row complete
                2};          // one pixel of the middle row
    const Bitmap picture = DecodeBmp(b.Build());

    EXPECT_EQ(picture.Samples(), (Samples{0, 0, 0,  //
                                          2, 0, 0,  //
                                          1, 1, 1}));
    EXPECT_EQ(picture.Pixel(2, 0), 0x00FF00U);
}

// Four of the eight bytes are present. They make the bottom row, so the missing row is the top
// one.
TEST(BmpReader, TwentyFourBitPixelsThatEndEarlyAreBlack) {
    BmpBuilder b;
    b.width = 1;
    b.height = 2;
    b.pixels = {0xFF, 0xFF, 0xFF, 0};
    const Bitmap picture = DecodeBmp(b.Build());

    EXPECT_EQ(picture.Pixel(0, 1), 0xFFFFFFU);
    EXPECT_EQ(picture.Pixel(0, 0), 0x000000U);
}

TEST(BmpReader, RleDataThatEndsEarlyKeepsWhatItDrew) {
    BmpBuilder b = Rle8Fixture();
    // The absolute run announces three indices but only 2 and 3 remain; both are still drawn, and
    // the pixels after them stay 0.
    b.pixels.resize(8);  // the bottom row, its end of line and half of an absolute run
    const Bitmap picture = DecodeBmp(b.Build());

    EXPECT_EQ(picture.Samples(), (Samples{0, 0, 0, 0,  //
                                          2, 3, 0, 0,  //
                                          1, 1, 1, 0}));
}

}  // namespace
}  // namespace zorvane
