/*
 * Runs the draw command and compares the picture it writes with the one Window() gives for the
 * same value and settings. The two table-driven suites check exit status, messages and bitmap; the
 * DrawOutputTest cases cover output names, PNG, the template folder and repeated options. The
 * command takes its settings as option text and Window() takes them as a PictureChoice, so a test
 * that changes one must change the other to match.
 */
#include <QImage>

#include <filesystem>
#include <fstream>
#include <ostream>

#include "bmp_file.h"
#include "case_name.h"
#include "cli_test_fixture.h"
#include "colour_tables.h"

namespace zorvane {
namespace {

namespace fs = std::filesystem;

struct DrawCase {
    std::string name;
    std::string value;
    std::vector<std::string> options;
    // The settings of options again, in the form Window() takes. An empty choice leaves the
    // defaults, which the rows below pair with four bands and 5%.
    PictureChoice choice;
    // No -o is passed, so the command picks this name itself: the value in upper case, then the
    // tolerance, as 4k7 at 5% gives 4K7_5%.bmp.
    std::string file;
    // Starts with a space and has no line end; the command's output adds the line end, the
    // window's description does not.
    std::string description;
};

// GoogleTest finds this by argument-dependent lookup and shows the name in its messages instead of
// the bytes of the struct.
void PrintTo(const DrawCase& c, std::ostream* out) {
    *out << c.name;
}

class DrawCommandTest : public CliTest, public testing::WithParamInterface<DrawCase> {};

TEST_P(DrawCommandTest, WritesTheWindowsPictureUnderItsSaveName) {
    const auto& c = GetParam();
    std::vector<std::string> args{"draw", c.value};
    args.insert(args.end(), c.options.begin(), c.options.end());

    const CliResult result = RunWithTemplates(args);

    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, c.description + "\n");
    EXPECT_EQ(result.err, "");
    // The whole set is compared, so a stray second file fails too. The assertion also stops the
    // test before it loads a file that is not there.
    ASSERT_EQ(WorkFiles(), std::set<std::string>{c.file});
    // The value goes in as typed, so the rows 4k7, r47 and 1m2 need both sides to read lower case
    // alike.
    const WindowDrawing window = Window(c.choice, c.value);
    EXPECT_EQ(window.description, c.description);
    // Equal bitmaps have equal pixels and the same file form (bit depth, palette).
    EXPECT_EQ(LoadBmpFile(Work() / c.file, c.file), window.picture);
}

// Four bands show two figures, a power of ten and the tolerance: 4K7 is 47 x 100, yellow violet
// red, and R47 is 47 x 0.01, with silver as multiplier. Five bands show three figures: 4K7 is 470
// x 10, yellow violet black brown. ToleranceChoice depends on the band count: First is 5% with
// four bands and 1% with five, Second is 10% and 2%.
INSTANTIATE_TEST_SUITE_P(
    Values, DrawCommandTest,
    testing::Values(
        DrawCase{"FourBandDefaults", "4k7", {}, {}, "4K7_5%.bmp", " Yellow - Violet - Red - Gold"},
        DrawCase{"TenPercent",
                 "4K7",
                 {"--tolerance", "10"},
                 {BandCode::FourBand, ToleranceChoice::Second},
                 "4K7_10%.bmp",
                 " Yellow - Violet - Red - Silver"},
        DrawCase{"SilverMultiplier",
                 "r47",
                 {"--tolerance=5%"},
                 {},
                 "R47_5%.bmp",
                 " Yellow - Violet - Silver - Gold"},
        DrawCase{"FiveBandDefaults",
                 "4K7",
                 {"--bands", "5"},
                 {BandCode::FiveBand, ToleranceChoice::First},
                 "4K7_1%.bmp",
                 " Yellow - Violet - Black - Brown - Brown"},
        DrawCase{"FiveBandTwoPercentBlueBody",
                 "1m2",
                 {"--bands=5", "--tolerance", "2", "--body", "blue"},
                 {BandCode::FiveBand, ToleranceChoice::Second, BodyColour::Blue},
                 "1M2_2%.bmp",
                 " Brown - Red - Black - Yellow - Red"},
        DrawCase{"BlueBodyTenMegohm",
                 "10M",
                 {"--body", "blue"},
                 {BandCode::FourBand, ToleranceChoice::First, BodyColour::Blue},
                 "10M_5%.bmp",
                 " Brown - Black - Blue - Gold"}),
    CaseName<DrawCase>);

// The bands show two figures (three with 5 bands) and the window draws the first of them: the
// picture stays the window's, and one line on stderr says what the bands show.
struct DroppedFiguresCase {
    std::string name;
    std::string value;
    std::vector<std::string> options;
    PictureChoice choice;
    // The whole of stderr; empty when no figure, or only a zero, is dropped.
    std::string err;
};

void PrintTo(const DroppedFiguresCase& c, std::ostream* out) {
    *out << c.name;
}

class DrawDroppedFiguresTest : public CliTest,
                               public testing::WithParamInterface<DroppedFiguresCase> {};

// A dropped figure is a notice and no failure: the status stays 0, and the window is given the
// full value, so it must drop the same figures itself.
TEST_P(DrawDroppedFiguresTest, DrawsAsTheWindowAndSaysWhatTheBandsShow) {
    const auto& c = GetParam();
    // A fixed output name keeps these rows independent of how a value with dropped figures would
    // be spelled in the default name.
    std::vector<std::string> args{"draw", c.value, "-o", "picture.bmp"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const CliResult result = RunWithTemplates(args);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(LoadBmpFile(Work() / "picture.bmp", "x"), Window(c.choice, c.value).picture);
}

// 4K75 has the figures 4, 7 and 5, and four bands keep 47. In 1K05 they keep 10, so the notice
// names 1K. 4K70 loses just a zero, which leaves the value unchanged, so nothing is said.
INSTANTIATE_TEST_SUITE_P(
    Values, DrawDroppedFiguresTest,
    testing::Values(
        DroppedFiguresCase{"ThirdFigureInFourBands",
                           "4K75",
                           {},
                           {},
                           "zorvane-cli: 4-band code shows two figures: 4K75 is drawn as 4K7\n"},
        DroppedFiguresCase{"FourthFigureInFiveBands",
                           "4k751",
                           {"--bands", "5"},
                           {BandCode::FiveBand},
                           "zorvane-cli: 5-band code shows three figures: 4K751 is drawn as "
                           "4K75\n"},
        DroppedFiguresCase{"ThirdFigureAfterAZero",
                           "1K05",
                           {},
                           {},
                           "zorvane-cli: 4-band code shows two figures: 1K05 is drawn as 1K\n"},
        DroppedFiguresCase{"TrailingZeroDropsNothing", "4K70", {}, {}, ""},
        DroppedFiguresCase{"TwoFiguresDropNothing", "47K", {}, {}, ""}),
    CaseName<DroppedFiguresCase>);

class DrawOutputTest : public CliTest {};

TEST_F(DrawOutputTest, PngHoldsTheWindowsPixels) {
    const CliResult result = RunWithTemplates({"draw", "5K6", "--bands", "5", "-o", "five.png"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, " Green - Blue - Black - Brown - Brown\n");
    EXPECT_EQ(WorkFiles(), std::set<std::string>{"five.png"});

    // An image that fails to load has width and height 0, so the size assertions end the test
    // before any pixel is read.
    const QImage image((Work() / "five.png").string().c_str(), "PNG");
    const Bitmap expected = Window({BandCode::FiveBand, ToleranceChoice::First}, "5K6").picture;
    ASSERT_EQ(image.width(), expected.Width());
    ASSERT_EQ(image.height(), expected.Height());
    for (int y = 0; y < expected.Height(); ++y) {
        for (int x = 0; x < expected.Width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // TColor keeps red in the lowest byte and blue in the third, the reverse of QRgb, so
            // the channels are put together anew: pure blue becomes 0xFF0000.
            const auto colour =
                static_cast<TColor>(qRed(pixel) | qGreen(pixel) << 8 | qBlue(pixel) << 16);
            // An assertion, so that a wrong picture gives one message with its first differing
            // pixel and not one for each pixel.
            ASSERT_EQ(colour, expected.Pixel(x, y)) << x << "," << y;
        }
    }
    // Band 1 of 5K6 is green.
    EXPECT_EQ(image.pixelColor(80, 30), QColor(0, 128, 0));
}

TEST_F(DrawOutputTest, BmpNamedInAnyLetterCaseKeepsTheTemplatesForm) {
    const CliResult result = RunWithTemplates({"draw", "220R", "-o", "resistor.BMP"});
    ASSERT_EQ(result.status, 0) << result.err;
    const Bitmap written = LoadBmpFile(Work() / "resistor.BMP", "resistor.BMP");
    EXPECT_EQ(written, Window({}, "220R").picture);
    // Compared with the template file itself, so the form is checked without relying on Window().
    EXPECT_EQ(written.Form(), LoadBmpFile(Templates() / "4bandNull.bmp", "body").Form());
    // The colour table is indexed by figure: 220R is 22 x 10, so the first two bands are entry 2
    // and the multiplier band is entry 1, the power of ten.
    EXPECT_EQ(written.Pixel(80, 30), kBandColours[2]);
    EXPECT_EQ(written.Pixel(120, 30), kBandColours[2]);
    EXPECT_EQ(written.Pixel(145, 30), kBandColours[1]);
}

TEST_F(DrawOutputTest, OutputIntoAnotherFolder) {
    fs::create_directories(Work() / "pictures");
    // The value is joined to -o without a space, and its relative path is taken from the work
    // folder.
    const CliResult result = RunWithTemplates({"draw", "1K", "-opictures/one.png"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(FilesIn(Work() / "pictures"), std::set<std::string>{"one.png"});
}

TEST_F(DrawOutputTest, DefaultTemplatesAreTheBuildsPictures) {
    // Neither a --templates option nor an environment is passed, so the command has to find its
    // templates unaided.
    const CliResult result = Run({"draw", "4K7"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(LoadBmpFile(Work() / "4K7_5%.bmp", "x"), Window({}, "4K7").picture);
}

TEST_F(DrawOutputTest, EnvironmentNamesTheTemplateFolder) {
    // With one template gone, the failure shows which folder was used: falling back to the default
    // templates would let the command succeed.
    RemoveTemplate("4bandNull.bmp");
    const Environment environment{{"ZORVANE_TEMPLATES", Templates().string()}};
    const CliResult result = Run({"draw", "4K7"}, environment);
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.err.starts_with("zorvane-cli: Cannot open file 4bandNull.bmp\n"))
        << result.err;
    EXPECT_NE(result.err.find(Templates().string()), std::string::npos) << result.err;
    // A failed run must leave no output file behind, not even an empty one.
    EXPECT_TRUE(WorkFiles().empty());
}

TEST_F(DrawOutputTest, TemplatesOptionWinsOverTheEnvironment) {
    // This folder is not created here, so the command can succeed only if the option is the one
    // obeyed.
    const Environment environment{{"ZORVANE_TEMPLATES", (Work() / "nothing").string()}};
    const CliResult result = Run({"draw", "4K7", "--templates", Templates().string()}, environment);
    EXPECT_EQ(result.status, 0) << result.err;
}

// Scripts append options to a default command line: the last occurrence wins.
TEST_F(DrawOutputTest, LaterOptionReplacesAnEarlierOne) {
    // The band count is given first as two arguments and then with an equals sign, so both
    // spellings must count as one option. The neutral body cancels blue, which is why the expected
    // choice names just the band code.
    const CliResult result = RunWithTemplates(
        {"draw", "4K7", "--bands", "4", "--body", "blue", "--bands=5", "--body", "neutral"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, " Yellow - Violet - Black - Brown - Brown\n");
    EXPECT_EQ(LoadBmpFile(Work() / "4K7_1%.bmp", "x"), Window({BandCode::FiveBand}, "4K7").picture);
}

}  // namespace
}  // namespace zorvane
