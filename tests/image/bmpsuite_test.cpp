#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bitmap.h"
#include "bmp_reader.h"
#include "file_bytes.h"
#include "platform_error.h"
#include "qt_oracle.h"

namespace zorvane {
namespace {

// The BMP Suite pictures are read where they lie; they are not part of this source tree.
const std::filesystem::path kSuite{ZORVANE_BMPSUITE_DIR};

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

class BmpSuite : public NeedsSuite<testing::Test> {};

[[nodiscard]] Bitmap DecodeSuiteFile(const std::string& name) {
    return DecodeBmp(test::ReadFileBytes(kSuite / name));
}

[[nodiscard]] std::string CaseName(const std::string& file) {
    std::string name;
    for (char c : file) {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
            name += c;
        }
    }
    return name.substr(0, name.size() - 3);  // without "bmp"
}

[[nodiscard]] int LargestDistance(const Bitmap& a, const Bitmap& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) {
        return -1;
    }
    int largest = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            const TColor p = a.Pixel(x, y);
            const TColor q = b.Pixel(x, y);
            for (int shift = 0; shift < 24; shift += 8) {
                const int d =
                    static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF);
                largest = std::max(largest, std::abs(d));
            }
        }
    }
    return largest;
}

struct SuiteCase {
    std::string file;
    int tolerance;
};

// Good files against Qt's reader. Qt widens 5- and 6-bit channels by shifting, so those differ
// by up to 7 from our rounding; everything else must match exactly.
class GoodSuiteFile : public NeedsSuite<testing::TestWithParam<SuiteCase>> {};

TEST_P(GoodSuiteFile, MatchesQt) {
    const auto bytes = test::ReadFileBytes(kSuite / GetParam().file);
    const Bitmap picture = DecodeBmp(bytes);
    const int distance = test::LargestDistance(picture, test::QtDecode(bytes));
    EXPECT_GE(distance, 0) << "Qt reads another size";
    EXPECT_LE(distance, GetParam().tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Good, GoodSuiteFile,
    testing::Values(
        SuiteCase{"g/pal1.bmp", 0}, SuiteCase{"g/pal1wb.bmp", 0}, SuiteCase{"g/pal1bg.bmp", 0},
        SuiteCase{"g/pal4.bmp", 0}, SuiteCase{"g/pal4gs.bmp", 0}, SuiteCase{"g/pal4rle.bmp", 0},
        SuiteCase{"g/pal8.bmp", 0}, SuiteCase{"g/pal8-0.bmp", 0}, SuiteCase{"g/pal8gs.bmp", 0},
        SuiteCase{"g/pal8rle.bmp", 0}, SuiteCase{"g/pal8w126.bmp", 0},
        SuiteCase{"g/pal8w125.bmp", 0}, SuiteCase{"g/pal8w124.bmp", 0},
        SuiteCase{"g/pal8topdown.bmp", 0}, SuiteCase{"g/pal8nonsquare.bmp", 0},
        SuiteCase{"g/pal8os2.bmp", 0}, SuiteCase{"g/pal8v4.bmp", 0}, SuiteCase{"g/pal8v5.bmp", 0},
        SuiteCase{"g/rgb16.bmp", 7}, SuiteCase{"g/rgb16bfdef.bmp", 7},
        SuiteCase{"g/rgb16-565.bmp", 7}, SuiteCase{"g/rgb16-565pal.bmp", 7},
        SuiteCase{"g/rgb24.bmp", 0}, SuiteCase{"g/rgb24pal.bmp", 0}, SuiteCase{"g/rgb32.bmp", 0},
        SuiteCase{"g/rgb32bf.bmp", 0}, SuiteCase{"g/rgb32bfdef.bmp", 0}),
    [](const testing::TestParamInfo<SuiteCase>& p) { return CaseName(p.param.file); });

struct SameAsCase {
    std::string file;
    std::string reference;  // a good file that shows the same picture
    int tolerance;
};

// Questionable files whose quirk this reader handles: they must show the picture of their good
// counterpart.
class QuirkySuiteFile : public NeedsSuite<testing::TestWithParam<SameAsCase>> {};

TEST_P(QuirkySuiteFile, ShowsTheSamePictureAsItsGoodCounterpart) {
    const int distance =
        LargestDistance(DecodeSuiteFile(GetParam().file), DecodeSuiteFile(GetParam().reference));
    EXPECT_GE(distance, 0) << "sizes differ";
    EXPECT_LE(distance, GetParam().tolerance);
}

INSTANTIATE_TEST_SUITE_P(Questionable, QuirkySuiteFile,
                         testing::Values(SameAsCase{"q/pal8offs.bmp", "g/pal8.bmp", 0},
                                         SameAsCase{"q/pal8oversizepal.bmp", "g/pal8.bmp", 0},
                                         SameAsCase{"q/pal8os2-sz.bmp", "g/pal8.bmp", 0},
                                         SameAsCase{"q/pal8os2-hs.bmp", "g/pal8.bmp", 0},
                                         SameAsCase{"q/pal8os2sp.bmp", "g/pal8.bmp", 0},
                                         SameAsCase{"q/pal8os2v2.bmp", "g/pal8.bmp", 0},
                                         SameAsCase{"q/pal8os2v2-16.bmp", "g/pal8.bmp", 0},
                                         SameAsCase{"q/pal8os2v2-sz.bmp", "g/pal8.bmp", 0},
                                         SameAsCase{"q/pal8os2v2-40sz.bmp", "g/pal8.bmp", 0},
                                         SameAsCase{"q/rgb24largepal.bmp", "g/rgb24.bmp", 0},
                                         SameAsCase{"q/rgb24prof.bmp", "g/rgb24.bmp", 0},
                                         SameAsCase{"q/rgb24lprof.bmp", "g/rgb24.bmp", 0},
                                         SameAsCase{"q/rgb32fakealpha.bmp", "g/rgb24.bmp", 0},
                                         SameAsCase{"q/rgb32h52.bmp", "g/rgb24.bmp", 0},
                                         SameAsCase{"q/rgb32-xbgr.bmp", "g/rgb24.bmp", 0},
                                         SameAsCase{"q/rgb32-111110.bmp", "g/rgb24.bmp", 1},
                                         SameAsCase{"q/rgb32-7187.bmp", "g/rgb24.bmp", 1},
                                         SameAsCase{"q/rgb16faketrns.bmp", "g/rgb16.bmp", 0},
                                         SameAsCase{"b/badbitssize.bmp", "g/pal1.bmp", 0},
                                         SameAsCase{"b/badfilesize.bmp", "g/pal1.bmp", 0},
                                         SameAsCase{"b/baddens1.bmp", "g/pal1.bmp", 0},
                                         SameAsCase{"b/baddens2.bmp", "g/pal1.bmp", 0}),
                         [](const testing::TestParamInfo<SameAsCase>& p) {
                             return CaseName(p.param.file);
                         });

// RLE files whose deltas and early line ends skip pixels: those show colour table entry 0, every
// other pixel shows the good picture.
struct RleCase {
    std::string file;
    std::string reference;  // the good file of the same picture
};

class SkippingRleSuiteFile : public NeedsSuite<testing::TestWithParam<RleCase>> {};

TEST_P(SkippingRleSuiteFile, SkippedPixelsShowTableEntryZero) {
    const Bitmap picture = DecodeSuiteFile(GetParam().file);
    const Bitmap good = DecodeSuiteFile(GetParam().reference);
    ASSERT_EQ(picture.Width(), good.Width());
    ASSERT_EQ(picture.Height(), good.Height());
    const TColor entryZero = picture.Form().colourTable.at(0);
    int skipped = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (picture.Sample(x, y) == 0) {
                ++skipped;
                ASSERT_EQ(picture.Pixel(x, y), entryZero);
            } else {
                ASSERT_EQ(picture.Pixel(x, y), good.Pixel(x, y)) << x << "," << y;
            }
        }
    }
    EXPECT_GT(skipped, 0);
}

INSTANTIATE_TEST_SUITE_P(Questionable, SkippingRleSuiteFile,
                         testing::Values(RleCase{"q/pal8rletrns.bmp", "g/pal8.bmp"},
                                         RleCase{"q/pal8rlecut.bmp", "g/pal8.bmp"},
                                         RleCase{"q/pal4rletrns.bmp", "g/pal4.bmp"},
                                         RleCase{"q/pal4rlecut.bmp", "g/pal4.bmp"}),
                         [](const testing::TestParamInfo<RleCase>& p) {
                             return CaseName(p.param.file);
                         });

// Files of forms the program's platform never read, or that break the format.
class RefusedSuiteFile : public NeedsSuite<testing::TestWithParam<std::string>> {};

TEST_P(RefusedSuiteFile, IsNotValid) {
    try {
        (void)DecodeSuiteFile(GetParam());
        FAIL() << "decoded";
    } catch (const PlatformError& error) {
        EXPECT_STREQ(error.what(), "Bitmap image is not valid");
    }
}

INSTANTIATE_TEST_SUITE_P(Refused, RefusedSuiteFile,
                         testing::Values("b/badbitcount.bmp", "b/badheadersize.bmp",
                                         "b/badpalettesize.bmp", "b/badplanes.bmp",
                                         "b/badwidth.bmp", "b/reallybig.bmp", "b/rletopdown.bmp",
                                         "q/pal2.bmp", "q/pal2color.bmp", "q/pal1huffmsb.bmp",
                                         "q/rgb24rle24.bmp", "q/rgb24jpeg.bmp", "q/rgb24png.bmp",
                                         "q/rgba32abf.bmp", "q/rgba64.bmp", "x/ba-bm.bmp"),
                         [](const testing::TestParamInfo<std::string>& p) {
                             return CaseName(p.param);
                         });

// Every file of the suite: a picture of the documented size, or the one refusal message.
TEST_F(BmpSuite, EveryFileDecodesOrIsRefusedCleanly) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kSuite)) {
        if (entry.path().extension() != ".bmp") {
            continue;
        }
        ++files;
        const std::string name = entry.path().filename().string();
        try {
            const Bitmap picture = DecodeBmp(test::ReadFileBytes(entry.path()));
            const bool wide = name.starts_with("pal8w");
            const int width = wide ? std::stoi(name.substr(5, 3)) : 127;
            const int height = wide ? width - 63 : name == "pal8nonsquare.bmp" ? 32 : 64;
            EXPECT_EQ(picture.Width(), width) << name;
            EXPECT_EQ(picture.Height(), height) << name;
        } catch (const PlatformError& error) {
            EXPECT_STREQ(error.what(), "Bitmap image is not valid") << name;
        }
    }
    EXPECT_EQ(files, 91);
}

TEST_F(BmpSuite, ShortFileKeepsTheRowsItHas) {
    const Bitmap cut = DecodeSuiteFile("b/shortfile.bmp");
    const Bitmap whole = DecodeSuiteFile("g/pal1.bmp");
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

TEST_F(BmpSuite, IndexPastTheTableIsBlack) {
    const Bitmap picture = DecodeSuiteFile("b/pal8badindex.bmp");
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
