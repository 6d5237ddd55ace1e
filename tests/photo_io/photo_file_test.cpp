// The program's outer door for photos: every format turned upright by its own orientation, large
// photos read at a reduced scale, and every file that cannot be read refused with its sentence
// before anything is made up.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "case_name.h"
#include "crafted_pictures.h"
#include "photo_file.h"

namespace zorvane::photo {
namespace {

// Channels run blue, green, red, as OpenCV keeps them. PixelAt's bytes are compared with these as
// they stand, so a Photo is held to the same order.
const cv::Vec3b kRed(0, 0, 255);
const cv::Vec3b kGreen(0, 255, 0);
const cv::Vec3b kBlue(255, 0, 0);
const cv::Vec3b kWhite(255, 255, 255);

// The position is given as shares of the width and height, so the same call fits a picture at any
// scale or turn. Shares must stay below 1, since 1 itself lands just past the last column or row.
// At 64 by 48, (0.75, 0.25) is column 48 of row 12.
cv::Vec3b PixelAt(const Photo& photo, double xShare, double yShare) {
    const int x = static_cast<int>(xShare * photo.width);
    const int y = static_cast<int>(yShare * photo.height);
    // Rows lie end to end, three bytes a pixel and no padding: column 48 of row 12 starts at byte
    // (12 * 64 + 48) * 3 = 2448. The cast comes before the multiplication, so the offset is worked
    // out in size_t.
    const std::uint8_t* pixel =
        photo.pixels.data() + (static_cast<std::size_t>(y) * photo.width + x) * 3;
    return {pixel[0], pixel[1], pixel[2]};
}

// Near enough for a JPEG's colours: each channel within 40 of the one drawn.
bool Near(const cv::Vec3b& seen, const cv::Vec3b& drawn) {
    for (int channel = 0; channel < 3; ++channel) {
        // Both bytes are promoted to int before the subtraction, so a negative difference does not
        // wrap. A difference of exactly 40 still passes.
        if (std::abs(seen[channel] - drawn[channel]) > 40) {
            return false;
        }
    }
    return true;
}

struct FormatCase {
    std::string name;
    // Takes the picture as stored and the EXIF orientation to write beside it.
    std::function<FileBytes(const cv::Mat&, int)> write;
};

// Where the quadrant picture's red, green and blue corners stand once it is upright, for each
// EXIF orientation: the colours in the upright top left, top right and bottom left corners.
struct OrientationCase {
    int orientation;
    bool turned;  // rows and columns swap
    cv::Vec3b topLeft;
    cv::Vec3b topRight;
    cv::Vec3b bottomLeft;
};

// The stored picture has red and green on top, blue and white below. Orientation 6 asks for a
// quarter turn clockwise: the stored bottom left (blue) comes to the top left, red to the top
// right and white to the bottom left. No two rows list the same colours in the same order, so a
// wrong turn or a missed mirroring shows. The fourth corner is the colour left over.
const std::vector<OrientationCase> kOrientations{
    {1, false, kRed, kGreen, kBlue},   {2, false, kGreen, kRed, kWhite},
    {3, false, kWhite, kBlue, kGreen}, {4, false, kBlue, kWhite, kRed},
    {5, true, kRed, kBlue, kGreen},    {6, true, kBlue, kRed, kWhite},
    {7, true, kWhite, kGreen, kBlue},  {8, true, kGreen, kWhite, kRed},
};

const std::vector<FormatCase> kOrientedFormats{
    {"Jpeg", [](const cv::Mat& p, int o) { return JpegFile(p, o); }},
    {"Png", [](const cv::Mat& p, int o) { return PngFile(p, o); }},
    {"WebP", [](const cv::Mat& p, int o) { return WebPFile(p, o); }},
    {"Tiff", [](const cv::Mat& p, int o) { return TiffFile(p, o); }},
};

class UprightTest : public testing::TestWithParam<std::tuple<FormatCase, OrientationCase>> {};

TEST_P(UprightTest, TurnsThePictureAsItsOrientationSays) {
    const auto& [format, orientation] = GetParam();
    // The sides differ, so a missed swap of rows and columns shows in the size as well as in the
    // colours.
    const cv::Mat stored = QuadrantPicture(64, 48);
    const PhotoLoad load = DecodePhoto(format.write(stored, orientation.orientation), "crafted");
    // Stops the test on a refusal, because the optional is dereferenced next.
    ASSERT_TRUE(load.photo) << load.message;
    const Photo& photo = *load.photo;
    EXPECT_EQ(photo.width, orientation.turned ? 48 : 64);
    EXPECT_EQ(photo.height, orientation.turned ? 64 : 48);
    EXPECT_EQ(photo.scale, 1);
    // Samples the middle of each quadrant, well away from the borders, where lossy formats smear
    // neighbouring colours together.
    EXPECT_TRUE(Near(PixelAt(photo, 0.25, 0.25), orientation.topLeft));
    EXPECT_TRUE(Near(PixelAt(photo, 0.75, 0.25), orientation.topRight));
    EXPECT_TRUE(Near(PixelAt(photo, 0.25, 0.75), orientation.bottomLeft));
}

// Crosses four formats with eight orientations, which makes 32 tests.
INSTANTIATE_TEST_SUITE_P(Formats, UprightTest,
                         testing::Combine(testing::ValuesIn(kOrientedFormats),
                                          testing::ValuesIn(kOrientations)),
                         [](const testing::TestParamInfo<UprightTest::ParamType>& test) {
                             // gtest wants each name once, made of letters, digits and
                             // underscores: this gives names such as JpegOrientation6.
                             return std::get<0>(test.param).name + "Orientation" +
                                    std::to_string(std::get<1>(test.param).orientation);
                         });

// A large JPEG is decoded at a reduced scale and still turned: the two must not interfere.
TEST(UprightTest, LargeJpegIsTurnedAtItsReducedScale) {
    // Halving 2000 leaves 1000 pixels, still at least 800, while a quarter would leave 500, so the
    // scale is 2. Orientation 6 then turns 1000 by 100 into 100 by 1000, with the corners of that
    // orientation's row in kOrientations.
    const PhotoLoad load = DecodePhoto(JpegFile(QuadrantPicture(2000, 200), 6), "crafted");
    ASSERT_TRUE(load.photo) << load.message;
    const Photo& photo = *load.photo;
    EXPECT_EQ(photo.scale, 2);
    EXPECT_EQ(photo.width, 100);
    EXPECT_EQ(photo.height, 1000);
    EXPECT_TRUE(Near(PixelAt(photo, 0.25, 0.25), kBlue));
    EXPECT_TRUE(Near(PixelAt(photo, 0.75, 0.25), kRed));
    EXPECT_TRUE(Near(PixelAt(photo, 0.25, 0.75), kWhite));
}

struct ScaleCase {
    std::string name;
    int width;
    int height;
    std::function<FileBytes(const cv::Mat&)> write;
    // The divisor applied to both sides: 1, 2, 4 or 8 in the cases below.
    int reduction;
};

// gtest finds this by argument-dependent lookup when it prints a parameter, so it must stay in its
// type's namespace. Without it a failure would show the case as raw bytes.
void PrintTo(const ScaleCase& c, std::ostream* out) {
    *out << c.name;
}

class ReducedScaleTest : public testing::TestWithParam<ScaleCase> {};

// The long side stays at least 800 pixels; a side that does not divide evenly rounds up, as
// scaled decoding does.
TEST_P(ReducedScaleTest, KeepsTheLongSideAtLeast800Pixels) {
    const ScaleCase& c = GetParam();
    const PhotoLoad load = DecodePhoto(c.write(QuadrantPicture(c.width, c.height)), "crafted");
    ASSERT_TRUE(load.photo) << load.message;
    EXPECT_EQ(load.photo->scale, c.reduction);
    // Division rounded up: 6401 by 1001 at a reduction of 8 gives 6408 / 8 = 801 by 1008 / 8 =
    // 126, where plain integer division would give 800 by 125.
    EXPECT_EQ(load.photo->width, (c.width + c.reduction - 1) / c.reduction);
    EXPECT_EQ(load.photo->height, (c.height + c.reduction - 1) / c.reduction);
    EXPECT_TRUE(Near(PixelAt(*load.photo, 0.25, 0.25), kRed));
    EXPECT_TRUE(Near(PixelAt(*load.photo, 0.75, 0.75), kWhite));
}

const auto kJpeg = [](const cv::Mat& picture) { return JpegFile(picture); };
const auto kPng = [](const cv::Mat& picture) { return PngFile(picture); };

// The first two cases sit on either side of the limit: half of 1598 is 799, too small, so it stays
// whole, while half of 1599 rounds up to 800 and is taken. For 4000 a quarter leaves 1000 and an
// eighth only 500, hence 4. JpegTallStrip has its long side upright, and 20000 would still have
// 1250 pixels at a sixteenth, yet the reduction stops at 8.
INSTANTIATE_TEST_SUITE_P(Sizes, ReducedScaleTest,
                         testing::Values(ScaleCase{"JpegBelowTwiceTheLeast", 1598, 200, kJpeg, 1},
                                         ScaleCase{"JpegHalfRoundsUpToTheLeast", 1599, 200, kJpeg,
                                                   2},
                                         ScaleCase{"JpegTwelveMegapixels", 4000, 3000, kJpeg, 4},
                                         ScaleCase{"JpegOddSides", 6401, 1001, kJpeg, 8},
                                         ScaleCase{"JpegTallStrip", 100, 13000, kJpeg, 8},
                                         ScaleCase{"JpegAtMostAnEighth", 20000, 100, kJpeg, 8},
                                         ScaleCase{"PngTwelveMegapixels", 4000, 3000, kPng, 4},
                                         ScaleCase{"PngOddSides", 6401, 1001, kPng, 8}),
                         CaseName<ScaleCase>);

struct RefusalCase {
    std::string name;
    // A function rather than the bytes themselves, so each file is made when its own test runs.
    std::function<FileBytes()> file;
    // Files cut short, damaged or of another kind share NotAPicture, so the reason is what tells
    // them apart.
    PhotoProblem problem;
    std::string reason;
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.name;
}

// Works on its own copy and drops the fraction of a byte: 0.6 of 1001 bytes keeps 600. The share
// must not exceed 1, or resize would add zero bytes instead of cutting.
FileBytes CutAt(FileBytes bytes, double share) {
    bytes.resize(static_cast<std::size_t>(static_cast<double>(bytes.size()) * share));
    return bytes;
}

// A picture with detail everywhere, so that its compressed data fills the file.
cv::Mat Detailed() {
    cv::Mat picture(120, 160, CV_8UC3);
    // The upper bound is exclusive, so 256 lets every byte value occur.
    cv::randu(picture, 0, 256);
    return picture;
}

// Bytes of the JPEG's entropy-coded data overwritten: it still ends with its end-of-image marker.
FileBytes DamagedJpeg() {
    FileBytes bytes = JpegFile(Detailed());
    // Random detail compresses badly, so the data far outweighs the headers and the middle of the
    // file falls inside it. The bytes written run through 0x12, 0x34, 0x56 and on to 0xDE; none is
    // 0xFF, the byte that opens a JPEG marker.
    for (std::size_t i = bytes.size() / 2; i < bytes.size() / 2 + 16; ++i) {
        bytes[i] = static_cast<std::uint8_t>(0x12 + 0x22 * (i % 7));
    }
    return bytes;
}

FileBytes Text(const std::string& text) {
    return {text.begin(), text.end()};
}

const std::string kCutShort = "The file is cut short: it ends before its picture does.";
const std::string kDamaged = "The picture is damaged and cannot be decoded.";
const std::string kNotAPicture = "Not a JPEG, PNG, BMP, WebP or TIFF picture.";
// 10000 * 6000 is 60 million pixels, so a megapixel here is a million pixels, not 2^20.
const std::string kSixtyMegapixels =
    "The picture is 10000 by 6000 pixels, more than the 50 megapixels a photo may have.";

class RefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalTest, RefusesWithItsSentence) {
    const RefusalCase& c = GetParam();
    // The same name goes with each case, whatever its format, and is expected back only as the
    // prefix of the message, not in the reason.
    const PhotoLoad load = DecodePhoto(c.file(), "shot.jpg");
    EXPECT_FALSE(load.photo);
    ASSERT_TRUE(load.problem);
    EXPECT_EQ(*load.problem, c.problem);
    EXPECT_EQ(load.reason, c.reason);
    EXPECT_EQ(load.message, "shot.jpg: " + c.reason);
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusalTest,
    testing::Values(
        RefusalCase{"TextFile", [] { return Text("Shopping list: 4K7, 10K\n"); },
                    PhotoProblem::NotAPicture, kNotAPicture},
        RefusalCase{"EmptyFile", [] { return FileBytes{}; }, PhotoProblem::NotAPicture,
                    kNotAPicture},
        RefusalCase{"Gif", [] { return Text("GIF89a\x01\x00\x01\x00"); }, PhotoProblem::NotAPicture,
                    kNotAPicture},
        RefusalCase{"JpegCutShort", [] { return CutAt(JpegFile(Detailed()), 0.6); },
                    PhotoProblem::NotAPicture, kCutShort},
        RefusalCase{"JpegCutInItsHeaders", [] { return CutAt(JpegFile(Detailed()), 0.02); },
                    PhotoProblem::NotAPicture, kCutShort},
        RefusalCase{"JpegDamaged", DamagedJpeg, PhotoProblem::NotAPicture, kDamaged},
        RefusalCase{"PngCutShort", [] { return CutAt(PngFile(Detailed()), 0.6); },
                    PhotoProblem::NotAPicture, kCutShort},
        RefusalCase{"BmpCutShort", [] { return CutAt(BmpFile(Detailed()), 0.6); },
                    PhotoProblem::NotAPicture, kCutShort},
        RefusalCase{"WebPCutShort", [] { return CutAt(WebPFile(Detailed()), 0.6); },
                    PhotoProblem::NotAPicture, kCutShort},
        RefusalCase{"TiffCutShort", [] { return CutAt(TiffFile(Detailed()), 0.6); },
                    PhotoProblem::NotAPicture, kCutShort},
        // A header claiming 60 megapixels with nothing after it: refused for its size, which
        // only the header can tell, since decoding it would fail for want of data.
        RefusalCase{"JpegOfSixtyMegapixels", [] { return JpegHeaderOnly(10000, 6000); },
                    PhotoProblem::TooLarge, kSixtyMegapixels},
        RefusalCase{"PngOfSixtyMegapixels", [] { return PngHeaderOnly(10000, 6000); },
                    PhotoProblem::TooLarge, kSixtyMegapixels},
        RefusalCase{"BmpOfSixtyMegapixels", [] { return BmpHeaderOnly(10000, 6000); },
                    PhotoProblem::TooLarge, kSixtyMegapixels},
        RefusalCase{"WebPOfSixtyMegapixels", [] { return WebPHeaderOnly(10000, 6000); },
                    PhotoProblem::TooLarge, kSixtyMegapixels},
        RefusalCase{"TiffOfSixtyMegapixels", [] { return TiffHeaderOnly(10000, 6000); },
                    PhotoProblem::TooLarge, kSixtyMegapixels},
        // Exactly 50 megapixels is allowed: this one is refused only for want of its data.
        RefusalCase{"PngOfFiftyMegapixelsCutShort", [] { return PngHeaderOnly(10000, 5000); },
                    PhotoProblem::NotAPicture, kCutShort}),
    CaseName<RefusalCase>);

// What OpenCV's own reader makes of the same bytes, at full or half scale: the JPEG decoder is
// a stand-in for it that refuses damage, and must read every kind of JPEG as it does.
cv::Mat OpenCvReading(const FileBytes& bytes, int reduction) {
    // A reduction other than 1 is read at half scale, so callers may pass only 1 or 2. Both flags
    // yield three channels even from a grey or CMYK file, which SamePixels needs.
    return cv::imdecode(bytes, (reduction == 1 ? cv::IMREAD_COLOR : cv::IMREAD_REDUCED_COLOR_2) |
                                   cv::IMREAD_IGNORE_ORIENTATION);
}

Photo Decoded(const FileBytes& bytes) {
    PhotoLoad load = DecodePhoto(bytes, "crafted");
    // gtest's ASSERT macros work only in functions returning void. The failure is therefore
    // recorded here and the caller goes on with a default Photo.
    EXPECT_TRUE(load.photo) << load.message;
    return load.photo.value_or(Photo{});
}

bool SamePixels(const Photo& photo, const cv::Mat& expected) {
    // Sizes are compared first because cv::norm throws on matrices of different sizes.
    if (photo.width != expected.cols || photo.height != expected.rows) {
        return false;
    }
    // A view of the photo's own memory, not a copy, so it must not outlive the photo. The
    // constructor takes a non-const pointer, hence the cast; nothing is written through it. With
    // no step given, rows are taken as packed.
    const cv::Mat seen(photo.height, photo.width, CV_8UC3,
                       const_cast<std::uint8_t*>(photo.pixels.data()));
    // NORM_INF is the largest difference in any channel, so zero means equal byte for byte, unlike
    // the tolerance of Near.
    return cv::norm(seen, expected, cv::NORM_INF) == 0;
}

struct JpegKindCase {
    std::string name;
    std::function<FileBytes(const cv::Mat&)> write;
};

void PrintTo(const JpegKindCase& c, std::ostream* out) {
    *out << c.name;
}

class JpegKindTest : public testing::TestWithParam<JpegKindCase> {};

TEST_P(JpegKindTest, DecodesAsOpenCvDoes) {
    // Neither 130 nor 90 is a multiple of 8, so the JPEG has partly filled blocks at its right and
    // bottom edges.
    cv::Mat small(90, 130, CV_8UC3);
    cv::randu(small, 0, 256);
    const FileBytes bytes = GetParam().write(small);
    EXPECT_TRUE(SamePixels(Decoded(bytes), OpenCvReading(bytes, 1)));
    cv::Mat large;
    // Half of 1700 is 850, a quarter only 425, so this size is decoded at scale 2.
    // Nearest-neighbour enlarging repeats the random pixels without blending them, which keeps
    // hard edges in the picture.
    cv::resize(small, large, cv::Size(1700, 120), 0, 0, cv::INTER_NEAREST);
    const FileBytes largeBytes = GetParam().write(large);
    const Photo reduced = Decoded(largeBytes);
    EXPECT_EQ(reduced.scale, 2);
    EXPECT_TRUE(SamePixels(reduced, OpenCvReading(largeBytes, 2)));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, JpegKindTest,
    testing::Values(JpegKindCase{"Colour", [](const cv::Mat& p) { return JpegFile(p); }},
                    JpegKindCase{"Grey",
                                 [](const cv::Mat& p) {
                                     cv::Mat grey;
                                     cv::cvtColor(p, grey, cv::COLOR_BGR2GRAY);
                                     FileBytes bytes;
                                     // A one-channel matrix makes imencode write a JPEG with a
                                     // single grey component.
                                     cv::imencode(".jpg", grey, bytes);
                                     return bytes;
                                 }},
                    JpegKindCase{
                        "Progressive",
                        [](const cv::Mat& p) {
                            FileBytes bytes;
                            cv::imencode(".jpg", p, bytes, {cv::IMWRITE_JPEG_PROGRESSIVE, 1});
                            return bytes;
                        }},
                    JpegKindCase{"Cmyk", [](const cv::Mat& p) { return CmykJpegFile(p); }}),
    CaseName<JpegKindCase>);

// gtest builds a new fixture for each test, so each starts with the folder created and ends with
// it removed. A failed ASSERT only leaves the test body, so the destructor still clears up.
class LoadPhotoTest : public testing::Test {
  protected:
    // The process id keeps test processes running at the same time out of each other's folders.
    LoadPhotoTest()
        : mFolder(std::filesystem::temp_directory_path() /
                  ("zorvane-photo-file-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(mFolder);
    }
    ~LoadPhotoTest() override { std::filesystem::remove_all(mFolder); }

    [[nodiscard]] const std::filesystem::path& Folder() const { return mFolder; }

  private:
    std::filesystem::path mFolder;
};

TEST_F(LoadPhotoTest, ReadsAPhotoFromItsFile) {
    const FileBytes bytes = PngFile(QuadrantPicture(64, 48), 6);
    // The stream is a temporary, destroyed at the end of this statement: that flushes and closes
    // the file before LoadPhoto opens it.
    std::ofstream(Folder() / "turned.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    const PhotoLoad load = LoadPhoto(Folder() / "turned.png");
    ASSERT_TRUE(load.photo) << load.message;
    EXPECT_EQ(load.photo->width, 48);
    EXPECT_EQ(load.photo->height, 64);
}

TEST_F(LoadPhotoTest, NamesAFileThatCannotBeOpenedWithTheSystemsReason) {
    const std::filesystem::path missing = Folder() / "missing.jpg";
    const PhotoLoad missingLoad = LoadPhoto(missing);
    // Compares the optional itself with the value, so a load without a problem fails here instead
    // of being dereferenced.
    EXPECT_EQ(missingLoad.problem, PhotoProblem::CannotOpen);
    EXPECT_EQ(missingLoad.reason, "No such file or directory");
    EXPECT_EQ(missingLoad.message,
              "Cannot open " + missing.string() + ": No such file or directory.");

    // A folder exists but cannot be read as a file. It must give the same problem as a missing
    // file, with the system's own reason.
    const PhotoLoad folderLoad = LoadPhoto(Folder());
    EXPECT_EQ(folderLoad.problem, PhotoProblem::CannotOpen);
    EXPECT_EQ(folderLoad.reason, "Is a directory");
}

}  // namespace
}  // namespace zorvane::photo
