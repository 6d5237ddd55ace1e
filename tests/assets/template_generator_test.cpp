// Runs the template generator as the build does and reads its pictures back with a reader of
// its own, so the files are checked as the program will meet them.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Channels are ints, so differences between them can go below zero without wrapping.
struct Colour {
    int r = 0;
    int g = 0;
    int b = 0;
};

// Sum of the three channel differences, from 0 for equal colours to 765 between black and white.
int Distance(Colour a, Colour b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

int Brightness(Colour c) {
    return (c.r + c.g + c.b) / 3;
}

// The whole file in memory, with the header fields the tests need. The fields stay 0 when the file
// is missing or shorter than its 54 header bytes.
struct Picture {
    std::vector<std::uint8_t> bytes;
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    std::uint32_t compression = 0;

    // The colour at x, y counted from the top left. Rows are stored bottom row first, each padded
    // to a multiple of 4 bytes, so a width of 10 takes 30 bytes and is stored as 32. The offset at
    // byte 10 says where the pixels start, and each pixel is stored as blue, green, red. Reading
    // past the end of the file throws std::out_of_range.
    [[nodiscard]] Colour At(int x, int y) const {
        const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
        const std::size_t offset = ReadU32(10) + stride * static_cast<std::size_t>(height - 1 - y) +
                                   static_cast<std::size_t>(x) * 3;
        return {bytes.at(offset + 2), bytes.at(offset + 1), bytes.at(offset)};
    }

    // Puts the number together byte by byte, lowest byte first, as BMP stores it. The result does
    // not depend on the byte order or alignment of the machine.
    [[nodiscard]] std::uint32_t ReadU32(std::size_t at) const {
        return static_cast<std::uint32_t>(bytes.at(at)) |
               static_cast<std::uint32_t>(bytes.at(at + 1)) << 8U |
               static_cast<std::uint32_t>(bytes.at(at + 2)) << 16U |
               static_cast<std::uint32_t>(bytes.at(at + 3)) << 24U;
    }
};

Picture Read(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    Picture picture;
    picture.bytes.assign(std::istreambuf_iterator<char>(stream), {});
    // The file header takes 14 bytes and the info header 40. Below that the fields cannot be read,
    // so they are left at 0 and the tests fail on their checks instead of on an exception here.
    if (picture.bytes.size() >= 54) {
        picture.width = static_cast<int>(picture.ReadU32(18));
        picture.height = static_cast<int>(picture.ReadU32(22));
        picture.bitsPerPixel = picture.bytes[28] | picture.bytes[29] << 8;
        picture.compression = picture.ReadU32(30);
    }
    return picture;
}

// Returns the generator's exit status, or -1 when it did not end normally. The quotes keep paths
// with spaces in one piece, and error output is dropped because one test provokes a failure on
// purpose.
int RunGenerator(const std::string& folder) {
    const std::string command =
        std::string("\"") + ZORVANE_TEMPLATE_GENERATOR + "\" \"" + folder + "\" 2>/dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// One generator run for the whole suite, into a fresh folder.
class Templates : public ::testing::Environment {
  public:
    static const fs::path& Folder() { return sFolder; }

    // The folder is only named here, not created, so the generator has to make it. The random
    // number keeps runs side by side apart. A failure here is fatal and keeps the tests from
    // running without pictures.
    void SetUp() override {
        sFolder = fs::temp_directory_path() /
                  ("zorvane-templates-" + std::to_string(std::random_device{}()));
        ASSERT_EQ(RunGenerator(sFolder.string()), 0);
    }
    void TearDown() override { fs::remove_all(sFolder); }

  private:
    static inline fs::path sFolder;
};

// Registers the environment while globals are initialised, before the tests run. GoogleTest owns
// the object and deletes it, so nothing here may do so.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new Templates);

// A test name made from a file name: "GoldImage.bmp" gives "GoldImage".
std::string Stem(const std::string& fileName) {
    // GoogleTest allows only letters, digits and underscores in the names of parameterised tests,
    // so the dot and the extension have to go.
    return fileName.substr(0, fileName.find('.'));
}

struct Expected {
    const char* name;
    int width;
    int height;
};

// GoogleTest finds this by argument type and prints the file name in place of the raw bytes of the
// struct.
void PrintTo(const Expected& expected, std::ostream* out) {
    *out << expected.name;
}

class TemplateFile : public ::testing::TestWithParam<Expected> {};

TEST_P(TemplateFile, IsAnUncompressedBottomUpTwentyFourBitBmpOfItsSize) {
    const Expected expected = GetParam();
    const Picture picture = Read(Templates::Folder() / expected.name);
    // Has to stop the test, since the next lines index the header without a further check.
    ASSERT_GE(picture.bytes.size(), 54U);
    EXPECT_EQ(picture.bytes[0], 'B');
    EXPECT_EQ(picture.bytes[1], 'M');
    EXPECT_EQ(picture.ReadU32(14), 40U);
    EXPECT_EQ(picture.width, expected.width);
    EXPECT_EQ(picture.height, expected.height);  // positive: bottom-up
    EXPECT_EQ(picture.bitsPerPixel, 24);
    EXPECT_EQ(picture.compression, 0U);
    const std::size_t stride = (static_cast<std::size_t>(expected.width) * 3 + 3) & ~std::size_t{3};
    // No bytes may be missing or left over. For 14 by 46 a row takes 44 bytes, which makes 54 + 44
    // * 46 = 2078.
    EXPECT_EQ(picture.bytes.size(), 54 + stride * static_cast<std::size_t>(expected.height));
    EXPECT_EQ(picture.ReadU32(2), picture.bytes.size());
}

INSTANTIATE_TEST_SUITE_P(
    SixFiles, TemplateFile,
    ::testing::Values(Expected{"4bandNull.bmp", 299, 67}, Expected{"4bandblubmp.bmp", 299, 67},
                      Expected{"GoldImage.bmp", 14, 46}, Expected{"SilverImage.bmp", 14, 46},
                      Expected{"Gold.bmp", 10, 61}, Expected{"Silver.bmp", 10, 61}),
    [](const auto& test) { return Stem(test.param.name); });

TEST(TemplateFiles, BodiesAreExactlyTheSizeOfA299By67TwentyFourBitPicture) {
    for (const char* name : {"4bandNull.bmp", "4bandblubmp.bmp"}) {
        // A row of 299 pixels takes 897 bytes, padded to 900, so the file has 54 + 900 * 67 =
        // 60354 bytes.
        EXPECT_EQ(fs::file_size(Templates::Folder() / name), 60354U) << name;
    }
}

class BodyTemplate : public ::testing::TestWithParam<const char*> {};

TEST_P(BodyTemplate, BodyFillsEveryBandSlotOnAPlainLightBackground) {
    const Picture picture = Read(Templates::Folder() / GetParam());
    ASSERT_EQ(picture.width, 299);
    ASSERT_EQ(picture.height, 67);

    const Colour background = picture.At(0, 0);
    EXPECT_GE(Brightness(background), 200);
    for (int x = 0; x < picture.width; ++x) {
        // The top row may stray slightly from the corner's colour, but no part of the body or its
        // shadow may reach it.
        EXPECT_LE(Distance(picture.At(x, 0), background), 3) << "top row, x " << x;
    }

    // The area a band is painted on. x2 and y2 lie just outside it, so the first slot covers
    // columns 75 to 87.
    struct Slot {
        int x1, y1, x2, y2;
    };
    for (const Slot slot : {Slot{75, 3, 88, 65}, Slot{115, 11, 128, 57}, Slot{139, 11, 152, 57},
                            Slot{163, 11, 176, 57}, Slot{200, 4, 213, 64}}) {
        for (int y = slot.y1; y < slot.y2; ++y) {
            for (int x = slot.x1; x < slot.x2; ++x) {
                // Stops at the first bad pixel, as a misplaced body would otherwise report
                // hundreds of them.
                ASSERT_GT(Distance(picture.At(x, y), background), 30) << "x " << x << ", y " << y;
            }
        }
    }
    // The leads run out to both edges at mid-height.
    EXPECT_GT(Distance(picture.At(0, 34), background), 30);
    EXPECT_GT(Distance(picture.At(298, 34), background), 30);
}

INSTANTIATE_TEST_SUITE_P(BothBodies, BodyTemplate,
                         ::testing::Values("4bandNull.bmp", "4bandblubmp.bmp"),
                         [](const auto& test) { return Stem(test.param); });

TEST(TemplateFiles, NeutralBodyIsWarmAndBlueBodyIsBlue) {
    // This point lies inside the second band slot, where the test above requires body and not
    // background.
    const Colour neutral = Read(Templates::Folder() / "4bandNull.bmp").At(121, 34);
    const Colour blue = Read(Templates::Folder() / "4bandblubmp.bmp").At(121, 34);
    EXPECT_GT(neutral.r, neutral.b + 40);
    EXPECT_GT(blue.b, blue.r + 60);
}

struct Metal {
    const char* name;
    bool gold;
};

void PrintTo(const Metal& metal, std::ostream* out) {
    *out << metal.name;
}

class MetalBand : public ::testing::TestWithParam<Metal> {};

// Reads the middle column from top to bottom. The spread between its darkest and brightest pixel
// shows the sheen, and the average of red minus blue shows the hue: well above zero for gold, near
// zero for silver.
TEST_P(MetalBand, HasItsMetalsHueAndAVisibleSheen) {
    const Picture picture = Read(Templates::Folder() / GetParam().name);
    ASSERT_GT(picture.width, 2);
    int darkest = 255;
    int brightest = 0;
    int warmth = 0;
    for (int y = 0; y < picture.height; ++y) {
        const Colour c = picture.At(picture.width / 2, y);
        darkest = std::min(darkest, Brightness(c));
        brightest = std::max(brightest, Brightness(c));
        warmth += c.r - c.b;
    }
    warmth /= picture.height;
    EXPECT_GT(brightest - darkest, 60);
    EXPECT_GT(brightest, 200);
    if (GetParam().gold) {
        EXPECT_GT(warmth, 60);
    } else {
        EXPECT_LT(std::abs(warmth), 20);
        EXPECT_GT(darkest, 110);  // stays silver, not the grey band colour
    }
}

INSTANTIATE_TEST_SUITE_P(FourBands, MetalBand,
                         ::testing::Values(Metal{"GoldImage.bmp", true},
                                           Metal{"SilverImage.bmp", false}, Metal{"Gold.bmp", true},
                                           Metal{"Silver.bmp", false}),
                         [](const auto& test) { return Stem(test.param.name); });

TEST(TemplateGenerator, FailsWhenTheFolderCannotBeMade) {
    // A path below a regular file can never become a folder. This uses a picture that the shared
    // run has already written.
    const fs::path blocker = Templates::Folder() / "4bandNull.bmp";
    EXPECT_EQ(RunGenerator((blocker / "inside").string()), 1);
}

}  // namespace
