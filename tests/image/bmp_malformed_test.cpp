/*
 * Feeds damaged bitmaps to DecodeBmp and expects one fixed error message. Small valid builders are
 * the starting point; With changes a field before the bytes are built, while Patched and Cut
 * damage the finished bytes. The named cases must be refused. The seeded cases may also decode,
 * and a picture of moderate size must then survive being encoded and decoded again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "bitmap.h"
#include "bmp_builder.h"
#include "bmp_reader.h"
#include "bmp_writer.h"
#include "platform_error.h"

namespace zorvane {
namespace {

using test::BmpBuilder;
using test::PatchU16;
using test::PatchU32;
using Bytes = std::vector<std::uint8_t>;

// The one text expected for every refusal here, whichever field is wrong.
constexpr const char* kNotValid = "Bitmap image is not valid";
// Limit in samples, 1048576, above which a decoded picture is not encoded again.
constexpr std::size_t kRoundTripPixels = 1 << 20;

// Offsets of the fields of the file and info headers.
constexpr std::size_t kPixelOffsetField = 10;
// The info header starts after the 14-byte file header, so a field lies at 14 plus its place in
// the header: width 14 + 4, compression 14 + 16, colours used 14 + 32. From the width on, these
// offsets fit headers of 40 bytes or more; the 12-byte header has narrower fields.
constexpr std::size_t kHeaderSizeField = 14;
constexpr std::size_t kWidthField = 18;
constexpr std::size_t kHeightField = 22;
constexpr std::size_t kPlanesField = 26;
constexpr std::size_t kBitsField = 28;
constexpr std::size_t kCompressionField = 30;
constexpr std::size_t kColoursUsedField = 46;

// A row is 2 * 3 = 6 bytes, padded to 8, so two rows take 16. The file is 14 + 40 + 16 = 70 bytes
// long, and the offset cases below count on that length.
[[nodiscard]] BmpBuilder Rgb24() {
    BmpBuilder b;
    b.width = 2;
    b.height = 2;
    b.pixels.assign(16, 0x7F);
    return b;
}

// Rows of two one-byte indices are padded to 4. The table fills bytes 54 to 61, so the pixels
// start at 62.
[[nodiscard]] BmpBuilder Palette8() {
    BmpBuilder b;
    b.width = 2;
    b.height = 2;
    b.bitsPerPixel = 8;
    b.coloursUsed = 2;
    b.colourTable = {0x000000, 0xFFFFFF};
    b.pixels.assign(8, 1);
    return b;
}

// Takes a depth of 8 or 4, since any value other than 8 selects compression 2. The picture is only
// 4 by 2, so that a few bytes are enough to cross an edge.
[[nodiscard]] BmpBuilder Rle(std::uint16_t bits, Bytes pixels) {
    BmpBuilder b;
    b.width = 4;
    b.height = 2;
    b.bitsPerPixel = bits;
    b.compression = bits == 8 ? 1 : 2;
    b.coloursUsed = 2;
    b.colourTable = {0x000000, 0xFFFFFF};
    b.pixels = std::move(pixels);
    return b;
}

// The three masks follow the 40-byte header and fill bytes 54 to 65, and the pixels start at 66.
// One row of two 16-bit pixels needs no padding.
[[nodiscard]] BmpBuilder Fields16(std::vector<std::uint32_t> masks) {
    BmpBuilder b;
    b.width = 2;
    b.height = 1;
    b.bitsPerPixel = 16;
    b.compression = 3;
    b.masks = std::move(masks);
    b.pixels.assign(4, 0);
    return b;
}

// Changes the builder before Build runs, so the pixel offset and file size still agree with the
// changed header. Patched leaves those fields as they were.
[[nodiscard]] Bytes With(BmpBuilder b, const std::function<void(BmpBuilder&)>& change) {
    change(b);
    return b.Build();
}

// Writes four bytes, so a patch on a 16-bit field also overwrites the field after it.
[[nodiscard]] Bytes Patched(Bytes bytes, std::size_t at, std::uint32_t value) {
    PatchU32(bytes, at, value);
    return bytes;
}

// Shortens the data while the size fields go on stating the old length. The size must not exceed
// the present one, or resize would append zeros.
[[nodiscard]] Bytes Cut(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

struct MalformedCase {
    std::string name;
    Bytes bytes;

    // GoogleTest finds this by argument lookup and prints the case name instead of dumping the
    // bytes.
    friend void PrintTo(const MalformedCase& c, std::ostream* out) { *out << c.name; }
};

class MalformedBmp : public testing::TestWithParam<MalformedCase> {};

// FAIL returns from the test without throwing, so the handler below does not see it. An exception
// of another type is reported by GoogleTest as a failure.
TEST_P(MalformedBmp, IsRefusedAsNotValid) {
    try {
        (void)DecodeBmp(GetParam().bytes);
        FAIL() << "decoded";
    } catch (const PlatformError& error) {
        EXPECT_STREQ(error.what(), kNotValid);
    }
}

// The cuts end inside a structure: 10 is where the pixel offset field begins, 30 and 20 lie inside
// the 40-byte and 12-byte headers, and 58 lies inside the masks. Offset 71 is one past the end of
// the 70-byte file, and 60 points between the masks. Height 0x80000000 is the lowest 32-bit
// integer, which has no positive counterpart, so it cannot simply be negated as a top-down height.
// The last argument names each test after its case, so names must be unique within a suite and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Headers, MalformedBmp,
    testing::Values(
        MalformedCase{"NoBytes", {}}, MalformedCase{"MagicOnly", {'B', 'M'}},
        MalformedCase{"FileHeaderCut", Cut(Rgb24().Build(), 10)},
        MalformedCase{"InfoHeaderCut", Cut(Rgb24().Build(), 30)},
        MalformedCase{"CoreHeaderCut", Cut(With(Rgb24(), [](auto& b) { b.headerSize = 12; }), 20)},
        MalformedCase{"MasksCut", Cut(Fields16({0xF800, 0x07E0, 0x001F}).Build(), 58)},
        MalformedCase{"ArrayMagic",
                      [] {
                          // A lambda changes the single byte, since Patched would overwrite four.
                          // "BA" is the signature of an OS/2 bitmap array.
                          auto bytes = Rgb24().Build();
                          bytes[1] = 'A';
                          return bytes;
                      }()},
        MalformedCase{"LowerCaseMagic",
                      [] {
                          auto bytes = Rgb24().Build();
                          bytes[0] = 'b';
                          bytes[1] = 'm';
                          return bytes;
                      }()},
        MalformedCase{"HeaderSizeZero", Patched(Rgb24().Build(), kHeaderSizeField, 0)},
        MalformedCase{"HeaderSize41", Patched(Rgb24().Build(), kHeaderSizeField, 41)},
        MalformedCase{"HeaderSize66", With(Rgb24(), [](auto& b) { b.headerSize = 66; })},
        MalformedCase{"HeaderSizeHuge", Patched(Rgb24().Build(), kHeaderSizeField, 0xFFFFFFFF)},
        MalformedCase{"WidthZero", With(Rgb24(), [](auto& b) { b.width = 0; })},
        MalformedCase{"WidthNegative", With(Rgb24(), [](auto& b) { b.width = -2; })},
        MalformedCase{"HeightZero", With(Rgb24(), [](auto& b) { b.height = 0; })},
        MalformedCase{"HeightLowest", Patched(Rgb24().Build(), kHeightField, 0x80000000)},
        MalformedCase{"CoreWidthZero", With(Rgb24(),
                                            [](auto& b) {
                                                b.headerSize = 12;
                                                b.width = 0;
                                            })},
        MalformedCase{"OverSixtyFourMegapixels", With(Rgb24(),
                                                      [](auto& b) {
                                                          // 8193 * 8192 is 67117056, which is 8192 pixels more
                                                          // than 64 * 1024 * 1024, so one extra column crosses
                                                          // the limit.
                                                          b.width = 8193;
                                                          b.height = 8192;
                                                      })},
        MalformedCase{"WidestWidth", Patched(Rgb24().Build(), kWidthField, 0x7FFFFFFF)},
        MalformedCase{"ThreeMillionByTwoMillion", With(Rgb24(),
                                                       [](auto& b) {
                                                           // The product is 6000000000000. Wrapped to 32 signed
                                                           // bits it would be -69312512 and slip under an upper
                                                           // limit, so this case needs the count taken in a
                                                           // wider type.
                                                           b.width = 3000000;
                                                           b.height = 2000000;
                                                       })},
        MalformedCase{"PixelOffsetPastTheEnd", Patched(Rgb24().Build(), kPixelOffsetField, 71)},
        MalformedCase{"PixelOffsetHuge", Patched(Rgb24().Build(), kPixelOffsetField, 0xFFFFFFFF)},
        MalformedCase{"PixelOffsetInsideHeader", Patched(Rgb24().Build(), kPixelOffsetField, 20)},
        MalformedCase{"PixelOffsetInsideMasks",
                      Patched(Fields16({0xF800, 0x07E0, 0x001F}).Build(), kPixelOffsetField, 60)},
        MalformedCase{"PlanesZero", With(Rgb24(), [](auto& b) { b.planes = 0; })},
        MalformedCase{"PlanesTwo", With(Rgb24(), [](auto& b) { b.planes = 2; })}),
    [](const testing::TestParamInfo<MalformedCase>& p) { return p.param.name; });

// The 30000-bit case patches at the planes field, two bytes before the depth: the low half of
// 0x75300001 keeps planes at 1 and the high half, 0x7530, becomes the depth. A patch at the depth
// itself would also change the compression, leaving two possible reasons for the refusal.
INSTANTIATE_TEST_SUITE_P(
    Depths, MalformedBmp,
    testing::Values(
        MalformedCase{"BitsZero", With(Rgb24(), [](auto& b) { b.bitsPerPixel = 0; })},
        MalformedCase{"BitsTwo", With(Palette8(), [](auto& b) { b.bitsPerPixel = 2; })},
        MalformedCase{"BitsThree", With(Rgb24(), [](auto& b) { b.bitsPerPixel = 3; })},
        MalformedCase{"BitsSeven", With(Rgb24(), [](auto& b) { b.bitsPerPixel = 7; })},
        MalformedCase{"BitsSixtyFour", With(Rgb24(), [](auto& b) { b.bitsPerPixel = 64; })},
        MalformedCase{"BitsThirtyThousand", Patched(Rgb24().Build(), kBitsField - 2, 0x75300001)},
        MalformedCase{"CoreSixteenBits", With(Rgb24(),
                                              [](auto& b) {
                                                  // The same depth is accepted after a 40-byte header,
                                                  // as in Fields16, so it is the pairing with the
                                                  // 12-byte header that is refused.
                                                  b.headerSize = 12;
                                                  b.bitsPerPixel = 16;
                                              })},
        MalformedCase{"CoreThirtyTwoBits", With(Rgb24(),
                                                [](auto& b) {
                                                    // Two rows of 2 * 4 bytes use exactly the 16 pixel
                                                    // bytes of Rgb24, so missing pixel data is not the
                                                    // reason for the refusal.
                                                    b.headerSize = 12;
                                                    b.bitsPerPixel = 32;
                                                })}),
    [](const testing::TestParamInfo<MalformedCase>& p) { return p.param.name; });

// Most of these pair a compression with a depth it does not belong to: 1 goes with 8 bits, 2 with
// 4 bits, and 3 is tried on 8 and 24. In the mask cases 0xF00F has a gap between its set bits, and
// 0x1F800 sets bit 16, which a 16-bit pixel does not have. The top-down case has only an
// end-of-bitmap code as data, so its negative height is what remains to object to.
INSTANTIATE_TEST_SUITE_P(
    Compression, MalformedBmp,
    testing::Values(
        MalformedCase{"Rle8OnTwentyFourBits", With(Rgb24(), [](auto& b) { b.compression = 1; })},
        MalformedCase{"Rle4OnEightBits", With(Palette8(), [](auto& b) { b.compression = 2; })},
        MalformedCase{"FieldsOnEightBits", With(Palette8(), [](auto& b) { b.compression = 3; })},
        MalformedCase{"FieldsOnTwentyFourBits", With(Rgb24(),
                                                     [](auto& b) {
                                                         // The masks are complete and contiguous, which
                                                         // leaves the 24-bit depth as the reason for the
                                                         // refusal.
                                                         b.compression = 3;
                                                         b.masks = {0xFF0000, 0xFF00, 0xFF};
                                                     })},
        MalformedCase{"Jpeg", With(Rgb24(), [](auto& b) { b.compression = 4; })},
        MalformedCase{"Png", With(Rgb24(), [](auto& b) { b.compression = 5; })},
        MalformedCase{"AlphaFields", With(Rgb24(),
                                          [](auto& b) {
                                              b.bitsPerPixel = 32;
                                              b.compression = 6;
                                          })},
        MalformedCase{"CompressionHuge", Patched(Rgb24().Build(), kCompressionField, 0xFFFFFFFF)},
        MalformedCase{"Os2Huffman", With(Rgb24(),
                                         [](auto& b) {
                                             // In a 64-byte OS/2 header, compression 3 means
                                             // Huffman coding rather than colour masks, so the
                                             // header length decides how the value is read.
                                             b.headerSize = 64;
                                             b.bitsPerPixel = 1;
                                             b.compression = 3;
                                         })},
        MalformedCase{"RleTopDown", With(Rle(8, {0x00, 0x01}), [](auto& b) { b.height = -2; })},
        MalformedCase{"MaskNotContiguous", Fields16({0xF00F, 0x07E0, 0x001F}).Build()},
        MalformedCase{"MaskWiderThanSixteenBits", Fields16({0x1F800, 0x07E0, 0x001F}).Build()}),
    [](const testing::TestParamInfo<MalformedCase>& p) { return p.param.name; });

// Both counts claim more table than lies before the pixels at byte 62. Three entries would end at
// 54 + 3 * 4 = 66. The huge count cannot fit in the 70-byte file, and even the 256 entries that
// eight bits can index would take 1024 bytes.
INSTANTIATE_TEST_SUITE_P(
    ColourTables, MalformedBmp,
    testing::Values(MalformedCase{"ColoursUsedHuge",
                                  Patched(Palette8().Build(), kColoursUsedField, 305402420)},
                    MalformedCase{"ColoursUsedRunsIntoPixels",
                                  Patched(Palette8().Build(), kColoursUsedField, 3)}),
    [](const testing::TestParamInfo<MalformedCase>& p) { return p.param.name; });

// Rows are 4 wide and there are 2 of them. A run may fill a row exactly, as 04 01 does, but one
// more pixel is refused. Pixels already drawn count: two and then an absolute run of three make
// five. Deltas are refused at column 5 and at row 3. Two end-of-line codes leave the position
// above the top row, where either a run or a third end of line is an error.
INSTANTIATE_TEST_SUITE_P(
    RleRuns, MalformedBmp,
    testing::Values(
        MalformedCase{"Rle8RunPastRowEnd", Rle(8, {0x05, 0x01}).Build()},
        MalformedCase{"Rle8RunAfterRowFilled", Rle(8, {0x04, 0x01, 0x01, 0x01}).Build()},
        MalformedCase{"Rle8AbsolutePastRowEnd",
                      Rle(8, {0x02, 0x01, 0x00, 0x03, 0x01, 0x01, 0x01, 0x00}).Build()},
        MalformedCase{"Rle8DeltaPastRightEdge", Rle(8, {0x00, 0x02, 0x05, 0x00}).Build()},
        MalformedCase{"Rle8DeltaPastTop", Rle(8, {0x00, 0x02, 0x00, 0x03}).Build()},
        MalformedCase{"Rle8RunAboveTopRow", Rle(8, {0x00, 0x00, 0x00, 0x00, 0x01, 0x01}).Build()},
        MalformedCase{"Rle8EndOfLinePastTop", Rle(8, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00}).Build()},
        MalformedCase{"Rle4RunPastRowEnd", Rle(4, {0x05, 0x11}).Build()},
        MalformedCase{"Rle4AbsolutePastRowEnd",
                      Rle(4, {0x01, 0x11, 0x00, 0x04, 0x11, 0x11}).Build()}),
    [](const testing::TestParamInfo<MalformedCase>& p) { return p.param.name; });

// Seeded corruption of valid files: whatever the damage, the reader either gives a picture that
// survives its own round trip or refuses with the one message, and never reads out of bounds
// (the sanitizer build watches that).
class CorruptedBmp : public testing::TestWithParam<MalformedCase> {};

// The fixed seed gives the same damage on each run, so the round number in a failure message is
// enough to repeat it. The rounds take turns at three kinds of damage: random bytes, a cut, and an
// extreme value in a header field.
TEST_P(CorruptedBmp, DecodesCleanlyOrIsRefused) {
    const Bytes& original = GetParam().bytes;
    // Offset 2 is the file size. Patching the planes field also overwrites the depth behind it,
    // which is how extremes reach the depth.
    const std::vector<std::size_t> fields{2,
                                          kPixelOffsetField,
                                          kHeaderSizeField,
                                          kWidthField,
                                          kHeightField,
                                          kPlanesField,
                                          kCompressionField,
                                          kColoursUsedField};
    // Zero and small counts, the 16-bit maximum, and both sides of the signed 32-bit limit;
    // 0xFFFFFFFF reads as -1 in a signed field.
    const std::vector<std::uint32_t> extremes{0, 1, 2, 0xFFFF, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};
    std::mt19937 random(2024);
    for (int round = 0; round < 400; ++round) {
        Bytes bytes = original;
        switch (round % 3) {
            case 0:
                // Damages one to four bytes: rounds 0, 3, 6 and 9 give 1, 4, 3 and 2. A position
                // may come up twice, and a byte may be given the value it already had.
                for (int i = 0; i < 1 + round % 4; ++i) {
                    bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
                }
                break;
            case 1:
                // The remainder is below the present size, so the data gets shorter, possibly
                // empty. The samples must not be empty, or this would divide by zero.
                bytes.resize(random() % bytes.size());
                break;
            default:
                const std::size_t field = fields[random() % fields.size()];
                // The sample with the 12-byte header has 14 + 12 + 6 + 8 = 40 bytes, so the
                // colours-used field at 46 lies outside it. Without this check PatchU32 would
                // throw std::out_of_range, which the handler below does not catch.
                if (field + 4 <= bytes.size()) {
                    PatchU32(bytes, field, extremes[random() % extremes.size()]);
                }
                break;
        }
        try {
            const Bitmap picture = DecodeBmp(bytes);
            // A damaged size field can make a picture of millions of pixels; writing such a
            // picture out again adds time, not cover.
            if (picture.Samples().size() <= kRoundTripPixels) {
                // Compares pictures rather than bytes, since the writer may choose another layout
                // than the damaged input had.
                ASSERT_EQ(DecodeBmp(EncodeBmp(picture)), picture) << "round " << round;
            }
        } catch (const PlatformError& error) {
            ASSERT_STREQ(error.what(), kNotValid) << "round " << round;
        }
    }
}

// One sample for each main path through the reader: palette, plain 24-bit, masks, 12-byte header
// and both run-length forms. The Rle8 data draws two pixels, then moves by deltas to column 3 and
// on to column 4 of the next row. The Rle4 data has a run of three, an end of line, and an
// absolute run whose three nibbles fill two bytes and so need no padding.
INSTANTIATE_TEST_SUITE_P(
    Seeded, CorruptedBmp,
    testing::Values(
        MalformedCase{"Palette8", Palette8().Build()}, MalformedCase{"Rgb24", Rgb24().Build()},
        MalformedCase{"Fields16", Fields16({0xF800, 0x07E0, 0x001F}).Build()},
        MalformedCase{"Core", With(Palette8(), [](auto& b) { b.headerSize = 12; })},
        MalformedCase{
            "Rle8", Rle(8, {0x02, 0x01, 0x00, 0x02, 0x01, 0x00, 0x00, 0x02, 0x01, 0x01, 0x00, 0x01})
                        .Build()},
        MalformedCase{
            "Rle4", Rle(4, {0x03, 0x10, 0x00, 0x00, 0x00, 0x03, 0x10, 0x10, 0x00, 0x01}).Build()}),
    [](const testing::TestParamInfo<MalformedCase>& p) { return p.param.name; });

}  // namespace
}  // namespace zorvane
