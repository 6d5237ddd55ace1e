#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bitmap.h"
#include "bmp_builder.h"
#include "bmp_reader.h"
#include "bmp_writer.h"
#include "file_bytes.h"
#include "platform_error.h"
#include "qt_oracle.h"

namespace zorvane {
namespace {

using test::ReadU16;
using test::ReadU32;
using Bytes = std::vector<std::uint8_t>;

// The BMP Suite pictures are read where they lie; they are not part of this source tree.
const std::filesystem::path kSuite{ZORVANE_BMPSUITE_DIR};
constexpr const char* kNotValid = "Bitmap image is not valid";

template <typename Base>
class NeedsSuite : public Base {
  protected:
    void SetUp() override {
        if (!std::filesystem::is_directory(kSuite / "g")) {
            GTEST_SKIP() << "BMP Suite not found at " << kSuite.string()
                         << " (set ZORVANE_BMPSUITE_DIR)";
        }
    }
};

[[nodiscard]] Bytes SuiteBytes(const std::string& name) {
    return test::ReadFileBytes(kSuite / name);
}

// Every readable picture of the suite is 127 by 64, except the three narrow ones (124 by 61 to
// 126 by 63) and the one with non-square pixels (127 by 32).
[[nodiscard]] std::pair<int, int> SuiteSize(const std::string& file) {
    const std::string name = std::filesystem::path(file).filename().string();
    if (name.starts_with("pal8w")) {
        const int width = std::stoi(name.substr(5, 3));
        return {width, width - 63};
    }
    return {127, name == "pal8nonsquare.bmp" ? 32 : 64};
}

[[nodiscard]] int FileBitsPerPixel(const Bytes& file) {
    return ReadU32(file, 14) == 12 ? ReadU16(file, 24) : ReadU16(file, 28);
}

// The suite as seen from one folder: "g/pal8.bmp" and so on, in name order.
[[nodiscard]] std::vector<std::string> SuiteFiles(const std::string& folder) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(kSuite / folder)) {
        if (entry.path().extension() == ".bmp") {
            files.push_back(folder + "/" + entry.path().filename().string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// What this reader makes of a file: its picture, or the one refusal.
enum class Verdict { Decode, Reject };

// Where the right pixels of a decoded file come from.
enum class Oracle {
    Qt,               // Qt's reader on the file itself
    QtOfCounterpart,  // Qt's reader on a good file of the same picture: Qt misreads this one
    // As QtOfCounterpart, except the pixels the data skips (RLE deltas, early line ends) or lacks
    // (a cut file): those show colour table entry 0.
    SkippedAtEntryZero,
    // The file's pixel words through the masks the suite lists for it, each channel scaled by
    // rounding v * 255 / max as the suite's reference pictures were made; Qt widens such channels
    // by shifting or not at all.
    ListedMasks,
};

struct Masks {
    int bitsPerPixel = 0;
    std::uint32_t red = 0;
    std::uint32_t green = 0;
    std::uint32_t blue = 0;
};

struct Expectation {
    std::string file;
    Verdict verdict = Verdict::Decode;
    Oracle oracle = Oracle::Qt;
    std::string counterpart;
    Masks masks;
    // Largest channel difference: Qt shifts 5-bit channels (up to 7), rounding oracles allow 1.
    int tolerance = 0;

    friend void PrintTo(const Expectation& e, std::ostream* out) { *out << e.file; }
};

[[nodiscard]] Expectation Refused(std::string file) {
    Expectation e;
    e.file = std::move(file);
    e.verdict = Verdict::Reject;
    return e;
}
[[nodiscard]] Expectation LikeQt(std::string file, int tolerance = 0) {
    Expectation e;
    e.file = std::move(file);
    e.tolerance = tolerance;
    return e;
}
[[nodiscard]] Expectation Like(std::string file, std::string counterpart) {
    Expectation e;
    e.file = std::move(file);
    e.oracle = Oracle::QtOfCounterpart;
    e.counterpart = std::move(counterpart);
    return e;
}
[[nodiscard]] Expectation SkipsToEntryZero(std::string file, std::string counterpart) {
    Expectation e = Like(std::move(file), std::move(counterpart));
    e.oracle = Oracle::SkippedAtEntryZero;
    return e;
}
[[nodiscard]] Expectation ThroughMasks(std::string file, Masks masks) {
    Expectation e;
    e.file = std::move(file);
    e.oracle = Oracle::ListedMasks;
    e.masks = masks;
    e.tolerance = 1;
    return e;
}

// Every questionable, bad and other file with what this reader does with it, so that a change of
// behaviour shows. The refusals are the forms the classic platform's loader never read.
const std::vector<Expectation> kExpectations{
    LikeQt("q/pal1p1.bmp"),
    Refused("q/pal1huffmsb.bmp"),
    Refused("q/pal2.bmp"),
    Refused("q/pal2color.bmp"),
    SkipsToEntryZero("q/pal4rlecut.bmp", "g/pal4.bmp"),
    SkipsToEntryZero("q/pal4rletrns.bmp", "g/pal4.bmp"),
    LikeQt("q/pal8offs.bmp"),  // 100 bytes between table and pixels
    LikeQt("q/pal8os2-hs.bmp"),
    LikeQt("q/pal8os2-sz.bmp"),
    Like("q/pal8os2sp.bmp", "g/pal8.bmp"),  // Qt takes 256 entries where the offset leaves 252
    LikeQt("q/pal8os2v2.bmp"),
    Like("q/pal8os2v2-16.bmp", "g/pal8.bmp"),  // Qt refuses the 16-byte header
    LikeQt("q/pal8os2v2-40sz.bmp"),
    LikeQt("q/pal8os2v2-sz.bmp"),
    Like("q/pal8oversizepal.bmp", "g/pal8.bmp"),  // Qt refuses the 300-entry count
    SkipsToEntryZero("q/pal8rlecut.bmp", "g/pal8.bmp"),
    SkipsToEntryZero("q/pal8rletrns.bmp", "g/pal8.bmp"),
    ThroughMasks("q/rgb16-231.bmp", {16, 0x0030, 0x000E, 0x0001}),
    ThroughMasks("q/rgb16-3103.bmp", {16, 0x0038, 0xFFC0, 0x0007}),
    LikeQt("q/rgb16faketrns.bmp", 7),  // the unused top bit is ignored
    Refused("q/rgb24jpeg.bmp"),
    LikeQt("q/rgb24largepal.bmp"),
    LikeQt("q/rgb24lprof.bmp"),  // the linked profile is never opened
    Refused("q/rgb24png.bmp"),
    LikeQt("q/rgb24prof.bmp"),
    LikeQt("q/rgb24prof2.bmp"),  // profiles are ignored: red and green stay swapped, as in Qt
    Refused("q/rgb24rle24.bmp"),
    ThroughMasks("q/rgb32-111110.bmp", {32, 0xFFE00000, 0x001FFC00, 0x000003FF}),
    ThroughMasks("q/rgb32-7187.bmp", {32, 0xFE000000, 0x01FFFF80, 0x0000007F}),
    LikeQt("q/rgb32-xbgr.bmp"),
    LikeQt("q/rgb32fakealpha.bmp"),
    Like("q/rgb32h52.bmp", "g/rgb24.bmp"),  // Qt refuses the 52-byte header
    ThroughMasks("q/rgba16-1924.bmp", {16, 0x0800, 0x01FF, 0x0600}),
    ThroughMasks("q/rgba16-4444.bmp", {16, 0x0F00, 0x00F0, 0x000F}),
    ThroughMasks("q/rgba16-5551.bmp", {16, 0x7C00, 0x03E0, 0x001F}),
    LikeQt("q/rgba32-1.bmp"),
    ThroughMasks("q/rgba32-1010102.bmp", {32, 0x3FF00000, 0x000FFC00, 0x000003FF}),
    LikeQt("q/rgba32-2.bmp"),
    ThroughMasks("q/rgba32-61754.bmp", {32, 0x0FC00000, 0x003FFFE0, 0x0000001F}),
    ThroughMasks("q/rgba32-81284.bmp", {32, 0x0000FF00, 0x0FFF0000, 0x000000FF}),
    Refused("q/rgba32abf.bmp"),
    ThroughMasks("q/rgba32h56.bmp", {32, 0xFF000000, 0x0000FF00, 0x000000FF}),
    Refused("q/rgba64.bmp"),
    Refused("b/badbitcount.bmp"),
    LikeQt("b/badbitssize.bmp"),  // the image size field is not trusted
    LikeQt("b/baddens1.bmp"),
    LikeQt("b/baddens2.bmp"),
    LikeQt("b/badfilesize.bmp"),
    Refused("b/badheadersize.bmp"),
    Refused("b/badpalettesize.bmp"),
    Refused("b/badplanes.bmp"),
    Refused("b/badrle.bmp"),  // runs that leave the picture
    Refused("b/badrle4.bmp"),
    Refused("b/badrle4bis.bmp"),
    Refused("b/badrle4ter.bmp"),
    Refused("b/badrlebis.bmp"),
    Refused("b/badrleter.bmp"),
    Refused("b/badwidth.bmp"),
    LikeQt("b/pal8badindex.bmp"),  // indices past the table read black, as in Qt
    Refused("b/reallybig.bmp"),
    LikeQt("b/rgb16-880.bmp"),  // an empty blue mask gives blue 0
    Refused("b/rletopdown.bmp"),
    SkipsToEntryZero("b/shortfile.bmp", "g/pal1.bmp"),
    Refused("x/ba-bm.bmp"),
};

[[nodiscard]] std::string CaseName(const std::string& file) {
    std::string name;
    for (const char c : file.substr(0, file.size() - 4)) {
        name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
    }
    return name;
}

// Qt reads 16-bit files by shifting their 5-bit channels, off by up to 7 from rounding.
[[nodiscard]] int QtTolerance(const Bytes& file) {
    return FileBitsPerPixel(file) == 16 ? 7 : 0;
}

[[nodiscard]] std::uint32_t ScaleChannel(std::uint32_t word, std::uint32_t mask) {
    if (mask == 0) {
        return 0;
    }
    const int shift = std::countr_zero(mask);
    const std::uint64_t max = mask >> shift;
    return static_cast<std::uint32_t>((((word & mask) >> shift) * 255 + max / 2) / max);
}

// The largest channel difference between the picture and the bottom-up pixel words of the file.
[[nodiscard]] int ListedMasksDistance(const Bitmap& picture, const Bytes& file, const Masks& m) {
    const std::size_t pixelBytes = static_cast<std::size_t>(m.bitsPerPixel) / 8;
    const std::size_t stride = (static_cast<std::size_t>(picture.Width()) * pixelBytes + 3) / 4 * 4;
    const std::size_t start = ReadU32(file, 10);
    int largest = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const std::size_t at = start +
                                   static_cast<std::size_t>(picture.Height() - 1 - y) * stride +
                                   static_cast<std::size_t>(x) * pixelBytes;
            const std::uint32_t word = pixelBytes == 2 ? ReadU16(file, at) : ReadU32(file, at);
            const TColor expected = ScaleChannel(word, m.red) | (ScaleChannel(word, m.green) << 8) |
                                    (ScaleChannel(word, m.blue) << 16);
            const TColor ours = picture.Pixel(x, y);
            for (int shift = 0; shift < 24; shift += 8) {
                const int d = static_cast<int>((ours >> shift) & 0xFF) -
                              static_cast<int>((expected >> shift) & 0xFF);
                largest = std::max(largest, std::abs(d));
            }
        }
    }
    return largest;
}

// Pixels that differ from the counterpart must show colour table entry 0, and some must differ.
void ExpectSkippedAtEntryZero(const Bitmap& picture, const QImage& counterpart) {
    ASSERT_FALSE(picture.Form().colourTable.empty());
    const TColor entryZero = picture.Form().colourTable[0];
    int skipped = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (test::ChannelDistance(picture.Pixel(x, y), counterpart.pixel(x, y)) != 0) {
                ++skipped;
                ASSERT_EQ(picture.Pixel(x, y), entryZero) << x << "," << y;
            }
        }
    }
    EXPECT_GT(skipped, 0);
}

// Written back, a decoded picture reads as itself: uncompressed with the 40-byte header, at the
// depth and in the row order of its file. Returns the written bytes.
[[nodiscard]] Bytes ExpectRoundTrip(const Bitmap& picture, const Bytes& original) {
    Bytes written = EncodeBmp(picture);
    EXPECT_EQ(ReadU32(written, 14), 40U);
    EXPECT_EQ(FileBitsPerPixel(written), FileBitsPerPixel(original));
    EXPECT_EQ(ReadU32(written, 30), picture.Form().bitFields ? 3U : 0U);
    EXPECT_EQ(static_cast<std::int32_t>(ReadU32(written, 22)) < 0,
              picture.Form().rowOrder == RowOrder::TopDown);
    EXPECT_EQ(DecodeBmp(written), picture);
    return written;
}

class GoodSuiteFiles : public NeedsSuite<testing::Test> {};

TEST_F(GoodSuiteFiles, DecodeLikeQtAndSurviveTheirRoundTrip) {
    const std::vector<std::string> files = SuiteFiles("g");
    EXPECT_FALSE(files.empty());
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const Bytes bytes = SuiteBytes(file);
        const Bitmap picture = DecodeBmp(bytes);
        ASSERT_EQ(std::pair(picture.Width(), picture.Height()), SuiteSize(file));
        EXPECT_EQ(picture.Form().bitsPerPixel, FileBitsPerPixel(bytes));
        const QImage qt = test::QtDecode(bytes);
        EXPECT_LE(test::LargestDistance(picture, qt), QtTolerance(bytes));
        // Qt, reading what was written, sees exactly what it saw in the original.
        EXPECT_EQ(test::QtDecode(ExpectRoundTrip(picture, bytes)), qt);
    }
}

class SuiteFile : public NeedsSuite<testing::TestWithParam<Expectation>> {};

TEST_P(SuiteFile, MeetsItsExpectation) {
    const Expectation& expected = GetParam();
    const Bytes bytes = SuiteBytes(expected.file);
    ASSERT_FALSE(bytes.empty()) << "missing from the suite";
    if (expected.verdict == Verdict::Reject) {
        try {
            (void)DecodeBmp(bytes);
            FAIL() << "decoded";
        } catch (const PlatformError& error) {
            EXPECT_STREQ(error.what(), kNotValid);
        }
        return;
    }
    const Bitmap picture = DecodeBmp(bytes);
    ASSERT_EQ(std::pair(picture.Width(), picture.Height()), SuiteSize(expected.file));
    switch (expected.oracle) {
        case Oracle::Qt:
            EXPECT_LE(test::LargestDistance(picture, test::QtDecode(bytes)), expected.tolerance);
            break;
        case Oracle::QtOfCounterpart:
            EXPECT_LE(
                test::LargestDistance(picture, test::QtDecode(SuiteBytes(expected.counterpart))),
                expected.tolerance);
            break;
        case Oracle::SkippedAtEntryZero:
            ExpectSkippedAtEntryZero(picture, test::QtDecode(SuiteBytes(expected.counterpart)));
            break;
        case Oracle::ListedMasks:
            EXPECT_EQ(FileBitsPerPixel(bytes), expected.masks.bitsPerPixel);
            EXPECT_LE(ListedMasksDistance(picture, bytes, expected.masks), expected.tolerance);
            break;
    }
    (void)ExpectRoundTrip(picture, bytes);
}

INSTANTIATE_TEST_SUITE_P(Suite, SuiteFile, testing::ValuesIn(kExpectations),
                         [](const testing::TestParamInfo<Expectation>& p) {
                             return CaseName(p.param.file);
                         });

class BmpSuite : public NeedsSuite<testing::Test> {};

// A file added to the suite, or one renamed, must get a line in the table.
TEST_F(BmpSuite, TableNamesEveryQuestionableBadAndOtherFile) {
    std::set<std::string> inFolders;
    for (const char* folder : {"q", "b", "x"}) {
        for (const std::string& file : SuiteFiles(folder)) {
            inFolders.insert(file);
        }
    }
    std::set<std::string> inTable;
    for (const Expectation& expected : kExpectations) {
        EXPECT_TRUE(inTable.insert(expected.file).second) << expected.file << " twice";
    }
    EXPECT_EQ(inTable, inFolders);
}

TEST_F(BmpSuite, ShortFileKeepsTheRowsItHas) {
    const Bitmap cut = DecodeBmp(SuiteBytes("b/shortfile.bmp"));
    const Bitmap whole = DecodeBmp(SuiteBytes("g/pal1.bmp"));
    ASSERT_EQ(cut.Height(), 64);
    // 211 bytes of 16-byte rows: the bottom 13 rows whole, then 24 pixels of the next.
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 127; ++x) {
            const bool present = y >= 51 || (y == 50 && x < 24);
            const TColor expected = present ? whole.Pixel(x, y) : whole.Form().colourTable[0];
            ASSERT_EQ(cut.Pixel(x, y), expected) << x << "," << y;
        }
    }
}

TEST_F(BmpSuite, OversizedTableIsCutToWhatEightBitsIndex) {
    const Bytes bytes = SuiteBytes("q/pal8oversizepal.bmp");
    const Bitmap picture = DecodeBmp(bytes);
    ASSERT_EQ(ReadU32(bytes, 46), 300U);
    ASSERT_EQ(picture.Form().colourTable.size(), 256U);
    for (std::size_t i = 0; i < 256; ++i) {
        const std::size_t at = 54 + 4 * i;
        const TColor inFile = bytes[at + 2] | (bytes[at + 1] << 8) | (bytes[at] << 16);
        ASSERT_EQ(picture.Form().colourTable[i], inFile) << "entry " << i;
    }
}

TEST_F(BmpSuite, IndexPastTheTableIsBlack) {
    const Bitmap picture = DecodeBmp(SuiteBytes("b/pal8badindex.bmp"));
    ASSERT_EQ(picture.Form().colourTable.size(), 101U);
    int pastTheTable = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (picture.Sample(x, y) >= 101) {
                ++pastTheTable;
                ASSERT_EQ(picture.Pixel(x, y), 0U);
            }
        }
    }
    EXPECT_GT(pastTheTable, 0);
}

}  // namespace
}  // namespace zorvane
