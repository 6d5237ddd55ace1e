/*
 * Runs the command-line program's batch command and checks its exit status, its messages and the
 * files it leaves. RunWithTemplates starts the program in the fixture's work folder, and WorkFiles
 * and FilesIn list what was written. The expected pictures come from the window's own code through
 * Window and WindowBatch, so the two ways of making a picture are held to the same result. The
 * last two tests make writing fail, once at the first picture and once midway.
 */
#include <QImage>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>

#include "bmp_file.h"
#include "case_name.h"
#include "cli_test_fixture.h"
#include "e24_values.h"

namespace zorvane {
namespace {

namespace fs = std::filesystem;

class BatchCommandTest : public CliTest {};

// Reads the file in binary and whole. A file that cannot be opened gives an empty string, so the
// tests compare the file lists before the contents.
[[nodiscard]] std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One batch run: the options given to the program, the same choice in the window's terms, and the
// ending that the tolerance adds to each file name. options and choice have to describe the same
// picture.
struct E24Case {
    std::string name;
    std::vector<std::string> options;
    PictureChoice choice;
    std::string suffix;
};

void PrintTo(const E24Case& c, std::ostream* out) {
    *out << c.name;
}

class BatchE24Test : public CliTest, public testing::WithParamInterface<E24Case> {};

// Each picture of a batch is drawn over the one before, as in the window, so the whole run is
// compared file by file with the window's own Batch.
TEST_P(BatchE24Test, WritesTheWindowsBatchIntoTheCurrentFolder) {
    const auto& c = GetParam();
    std::vector<std::string> args{"batch"};
    args.insert(args.end(), c.options.begin(), c.options.end());

    const CliResult result = RunWithTemplates(args);

    ASSERT_EQ(result.status, 0) << result.err;
    // Seven decades of 24 values plus the closing 10M make 7 * 24 + 1 = 169.
    EXPECT_EQ(result.out, "Wrote 169 pictures to .\n");
    // No terminal, no progress bar.
    EXPECT_EQ(result.err, "");
    std::set<std::string> expected;
    for (const auto value : E24Values()) {
        expected.insert(std::string(value) + c.suffix + ".bmp");
    }
    // Stops here when the names differ, as comparing contents would then only repeat the failure
    // for each file.
    ASSERT_EQ(WorkFiles(), expected);
    const fs::path window = WindowBatch(c.choice);
    ASSERT_EQ(FilesIn(window), expected);
    for (const auto& name : expected) {
        // Compares inside EXPECT_TRUE so that a failure prints the file's name and not two whole
        // pictures as text.
        EXPECT_TRUE(Bytes(Work() / name) == Bytes(window / name)) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Options, BatchE24Test,
                         testing::Values(E24Case{"Defaults", {}, {}, "_5%"},
                                         E24Case{"FiveBandTwoPercentBlue",
                                                 {"--series", "E24", "--bands", "5", "--tolerance",
                                                  "2", "--body", "blue"},
                                                 {BandCode::FiveBand, ToleranceChoice::Second,
                                                  BodyColour::Blue},
                                                 "_2%"}),
                         CaseName<E24Case>);

TEST_F(BatchCommandTest, E96InFiveBandsUsesThreeDigitNames) {
    // No tolerance is given, yet the names below end in 1%, so five bands bring their own default.
    const CliResult result =
        RunWithTemplates({"batch", "--series", "E96", "--bands", "5", "--dir", "out/e96"});

    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "Wrote 673 pictures to out/e96\n");
    const auto files = FilesIn(Work() / "out" / "e96");
    EXPECT_EQ(files.size(), 7u * 96u + 1u);
    for (const std::string name :
         {"1R00_1%.bmp", "1R02_1%.bmp", "9R76_1%.bmp", "10R2_1%.bmp", "102R_1%.bmp", "1K02_1%.bmp",
          "976K_1%.bmp", "9M76_1%.bmp", "10M_1%.bmp"}) {
        EXPECT_TRUE(files.contains(name)) << name;
    }
    // 1R01 and 920R are not E96 values, and 1R0 is the two-digit spelling of a value that has to
    // appear here as 1R00.
    for (const std::string notInE96 : {"1R01_1%.bmp", "1R0_1%.bmp", "920R_1%.bmp"}) {
        EXPECT_FALSE(files.contains(notInE96)) << notInE96;
    }
    // Names the 1% tolerance outright, to match the default the program chose.
    const PictureChoice fiveBand{BandCode::FiveBand, ToleranceChoice::First};
    EXPECT_EQ(LoadBmpFile(Work() / "out" / "e96" / "10R2_1%.bmp", "x"),
              Window(fiveBand, "10R2").picture);
}

TEST_F(BatchCommandTest, E12AsPngWithOptions) {
    // The series is given in lower case and the folder with a trailing slash. Both are accepted,
    // and the message repeats the folder exactly as it was typed.
    const CliResult result =
        RunWithTemplates({"batch", "--series", "e12", "--tolerance", "10", "--body", "blue",
                          "--format", "png", "--dir", "png/"});

    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "Wrote 85 pictures to png/\n");
    const auto files = FilesIn(Work() / "png");
    EXPECT_EQ(files.size(), 7u * 12u + 1u);
    for (const auto& name : files) {
        EXPECT_TRUE(name.ends_with("_10%.png")) << name;
        // Naming the format makes Qt read the file as PNG, so a BMP under a .png name would fail.
        EXPECT_FALSE(QImage((Work() / "png" / name).string().c_str(), "PNG").isNull()) << name;
    }
    for (const std::string name : {"1R0_10%.png", "1R2_10%.png", "820R_10%.png", "8M2_10%.png"}) {
        EXPECT_TRUE(files.contains(name)) << name;
    }
    EXPECT_FALSE(files.contains("1R1_10%.png"));

    const QImage image((Work() / "png" / "3K9_10%.png").string().c_str(), "PNG");
    const Bitmap expected =
        Window({BandCode::FourBand, ToleranceChoice::Second, BodyColour::Blue}, "3K9").picture;
    // Sampled points are enough here, because the PNG has to be decoded and cannot be compared
    // byte for byte with the bitmap.
    for (const auto& [x, y] : {std::pair{5, 5}, std::pair{80, 30}, std::pair{120, 30},
                               std::pair{145, 30}, std::pair{170, 30}, std::pair{250, 40}}) {
        const QRgb pixel = image.pixel(x, y);
        // TColor keeps red in the lowest byte and blue in the third, the reverse of QRgb, so the
        // channels are put together again before comparing.
        EXPECT_EQ(static_cast<TColor>(qRed(pixel) | qGreen(pixel) << 8 | qBlue(pixel) << 16),
                  expected.Pixel(x, y))
            << x << "," << y;
    }
}

TEST_F(BatchCommandTest, UnwritableFolderStopsWithThePlatformMessage) {
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // program starts. A folder cannot be made beneath it.
    std::ofstream(Work() / "blocker") << "a file, not a folder";
    const CliResult result = RunWithTemplates({"batch", "--dir", "blocker/sub"});

    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "zorvane-cli: Cannot create file blocker/sub/1R0_5%.bmp\n");
    EXPECT_EQ(WorkFiles(), std::set<std::string>{"blocker"});
}

TEST_F(BatchCommandTest, FolderInTheWayEndsTheBatchAfterTheEarlierPictures) {
    // A folder that bears a picture's name cannot be opened for writing, so the batch fails when
    // it reaches 1K0.
    fs::create_directories(Work() / "out" / "1K0_5%.bmp");
    const CliResult result = RunWithTemplates({"batch", "--dir", "out"});

    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "zorvane-cli: Cannot create file out/1K0_5%.bmp\n");
    const auto files = FilesIn(Work() / "out");
    std::set<std::string> expected{"1K0_5%.bmp"};
    // Collects the names that come before 1K0 in the batch's order. The folder itself is already
    // in the set, since FilesIn lists it too.
    for (const auto value : E24Values()) {
        if (value == "1K0") {
            break;
        }
        expected.insert(std::string(value) + "_5%.bmp");
    }
    EXPECT_EQ(files, expected);
    // The pictures written before the failure have to be whole and the same as the window's, from
    // the first to the last one before 1K0.
    const fs::path window = WindowBatch({});
    for (const std::string name : {"1R0_5%.bmp", "910R_5%.bmp"}) {
        EXPECT_TRUE(Bytes(Work() / "out" / name) == Bytes(window / name)) << name;
    }
}

}  // namespace
}  // namespace zorvane
