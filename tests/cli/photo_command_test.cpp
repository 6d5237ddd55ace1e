// zorvane-cli photo as a user runs it on the development photos (read in place beside the
// checkout; the tests skip when they are missing) and on files made in the working folder.

#include <QColor>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "case_name.h"
#include "cli_test_fixture.h"
#include "crafted_pictures.h"
#include "iec_colour.h"
#include "letter_notation.h"
#include "photo_file.h"
#include "reading_line.h"

namespace zorvane {
namespace {

namespace fs = std::filesystem;

// A folder set at build time; kReadable below is built from it and so has to stay behind it.
const fs::path kPhotos = ZORVANE_PHOTOS_DIR;
// Read right with the automatic search: brown black black orange brown, 100K.
const fs::path kReadable = kPhotos / "5B-100K-T1-1.jpg";
// 800 by 450 pixels, as every development photo.
constexpr int kPhotoWidth = 800;
constexpr int kPhotoHeight = 450;

// What the library makes of a photo, to hold the command's output against.
photo::PhotoResult LibraryReading(const fs::path& file, int maxReadings = 5) {
    const photo::PhotoLoad load = photo::LoadPhoto(file);
    EXPECT_TRUE(load.photo) << load.message;
    photo::ReaderOptions options;
    // The default of 5 has to match what the command gives without --top, because the JSON test
    // compares the number of readings.
    options.maxReadings = maxReadings;
    // The reader works on the loaded picture, which may be a reduced copy. InFilePixels takes the
    // points back to the file's own pixels, in which the command reports them.
    return photo::InFilePixels(photo::ReadResistor(load.photo->View(), options), load.photo->scale);
}

// Drops the line ends. An empty line in the middle stays as an empty string, but the newline at
// the very end adds none.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The command prints an array with one object a file, even for a single file. Text that is no JSON
// array gives an empty one, which the size checks of the callers catch.
QJsonArray ParseJsonArray(const std::string& text) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(text)).array();
}

// A missing coordinate reads as 0, so it fails here unless the point itself lies at 0.
void ExpectPoint(const QJsonValue& json, const photo::PixelPoint& point) {
    EXPECT_NEAR(json["x"].toDouble(), point.x, 1e-9);
    EXPECT_NEAR(json["y"].toDouble(), point.y, 1e-9);
}

class PhotoCommandTest : public CliTest {
  protected:
    // A skip in SetUp keeps the test body from running. Fixtures derived from this one inherit it,
    // so the table of statuses below is skipped as well when the photo is missing.
    void SetUp() override {
        if (!fs::exists(kReadable)) {
            GTEST_SKIP() << "the development photos are not in " << kPhotos;
        }
    }

    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the program is started on it.
    void Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        std::ofstream(Work() / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }

    // The readable photo's first bytes only, as a download broken off.
    void WriteCutShortPhoto(const std::string& name) const {
        std::ifstream in(kReadable, std::ios::binary);
        // The extra parentheses round the first iterator keep this from being parsed as the
        // declaration of a function.
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
        // Half of the file keeps the start, by which it is still known as a JPEG, but not the end
        // of the picture data.
        bytes.resize(bytes.size() / 2);
        Write(name, bytes);
    }

    void WriteGreyPicture(const std::string& name) const {
        // Rows come first in cv::Mat: this picture is 400 wide and 300 high. Being one flat grey,
        // it has nothing that could be taken for a resistor.
        Write(name, photo::PngFile(cv::Mat(300, 400, CV_8UC3, cv::Scalar(128, 128, 128))));
    }
};

TEST_F(PhotoCommandTest, JsonHoldsEachFieldAsTheReaderGivesIt) {
    const CliResult result = Run({"photo", kReadable.string(), "--json"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const QJsonArray photos = ParseJsonArray(result.out);
    ASSERT_EQ(photos.size(), 1);
    const QJsonObject json = photos[0].toObject();
    // The keys come sorted from QJsonObject, so the list is alphabetical; a missing or an added
    // field fails.
    EXPECT_EQ(json.keys(), (QStringList{"body", "file", "readings", "refused"}));
    EXPECT_EQ(json["file"].toString().toStdString(), kReadable.string());
    EXPECT_TRUE(json["refused"].isNull());

    const photo::PhotoResult expected = LibraryReading(kReadable);
    const QJsonArray readings = json["readings"].toArray();
    // Stops on a different count, because the loop uses one index for both lists.
    ASSERT_EQ(readings.size(), static_cast<qsizetype>(expected.readings.size()));
    // Two empty lists would be equal in size and leave the loop with nothing to check.
    ASSERT_FALSE(expected.readings.empty());
    for (qsizetype i = 0; i < readings.size(); ++i) {
        const photo::PhotoReading& reading = expected.readings[static_cast<std::size_t>(i)];
        const QJsonObject object = readings[i].toObject();
        QStringList words;
        for (const IecColour band : reading.bands) {
            words.append(QString::fromStdString(std::string(ColourWord(band))));
        }
        EXPECT_EQ(object["bands"].toVariant().toStringList(), words) << i;
        // The library's value is in thousandths of an ohm: 100K is 100,000,000 there and 100,000
        // in the JSON.
        EXPECT_EQ(object["ohms"].toDouble(), static_cast<double>(reading.value) / 1000) << i;
        EXPECT_EQ(object["value"].toString().toStdString(), LetterNotation(reading.value)) << i;
        // A reading without a tolerance would fail here, as -1 is expected while a null field
        // reads as 0; the readings of this photo have to carry one.
        EXPECT_EQ(object["tolerance_percent"].toDouble(), reading.tolerancePercent.value_or(-1));
        EXPECT_NEAR(object["confidence"].toDouble(), reading.confidence, 1e-12) << i;
        EXPECT_TRUE(object["tcr_ppm"].isNull());
    }

    // The body is dereferenced below, so the test has to stop when the library found none.
    ASSERT_TRUE(expected.body);
    const QJsonObject body = json["body"].toObject();
    const QJsonArray ends = body["ends"].toArray();
    ASSERT_EQ(ends.size(), 2);
    ExpectPoint(ends[0], expected.body->ends[0]);
    ExpectPoint(ends[1], expected.body->ends[1]);
    EXPECT_NEAR(body["width"].toDouble(), expected.body->width, 1e-9);
    const QJsonArray bands = body["bands"].toArray();
    // The body's bands are the band centres of the best reading, the first in the list, not those
    // of the others.
    const auto& centres = expected.readings.front().bandCentres;
    ASSERT_EQ(bands.size(), static_cast<qsizetype>(centres.size()));
    for (qsizetype i = 0; i < bands.size(); ++i) {
        ExpectPoint(bands[i], centres[static_cast<std::size_t>(i)]);
    }
}

// The best reading starts its line, the others are indented below it, --top of them in all.
TEST_F(PhotoCommandTest, PrintsTheBestReadingThenTheOthersIndented) {
    // --top 3 has to go with maxReadings 3 in the library call below, or the two lists differ in
    // length.
    const CliResult result = Run({"photo", kReadable.string(), "--top", "3"});
    ASSERT_EQ(result.status, 0) << result.err;
    const photo::PhotoResult expected = LibraryReading(kReadable, 3);
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < expected.readings.size(); ++i) {
        lines.push_back((i == 0 ? "" : "  ") + photo::ReadingLine(expected.readings[i]));
    }
    EXPECT_EQ(Lines(result.out), lines);
    EXPECT_EQ(lines.size(), 3U);
    // The lines above come from the library's own ReadingLine, so a change there would alter both
    // sides alike. This text is written out to hold the format itself; it ends before the
    // confidence, whose figure may shift.
    EXPECT_TRUE(result.out.starts_with("100K  brown black black orange brown  ±1%  (sure: "))
        << result.out;
}

// Several files: each file's readings after its name, a blank line between; a file that cannot be
// read is named on stderr only, and the others are read all the same.
TEST_F(PhotoCommandTest, NamesEachFileBeforeItsReadings) {
    // The grey picture stands between two good ones to show that a refusal does not end the run.
    WriteGreyPicture("grey.png");
    const CliResult result =
        Run({"photo", kReadable.string(), "grey.png", kReadable.string(), "--top", "1"});
    // One refused file decides the status, although the other two were read.
    EXPECT_EQ(result.status, 2);
    const std::string best = photo::ReadingLine(LibraryReading(kReadable, 1).readings.front());
    // The refused file leaves neither a name nor a blank line on stdout, so the blank line stands
    // only between the two that were read. The same photo given twice is read and printed twice.
    EXPECT_EQ(Lines(result.out), (std::vector<std::string>{kReadable.string() + ":", best, "",
                                                           kReadable.string() + ":", best}));
    EXPECT_EQ(result.err, "zorvane-cli: grey.png: No resistor was found in the photo.\n");
}

TEST_F(PhotoCommandTest, JsonNamesWhyAFileWasRefused) {
    WriteGreyPicture("grey.png");
    const CliResult result = Run({"photo", "missing.jpg", "grey.png", "--json"});
    // The missing file alone would give 1 and the grey picture 2; together they give 1.
    EXPECT_EQ(result.status, 1);
    const QJsonArray photos = ParseJsonArray(result.out);
    // Refused files keep their entry, in the order of the command line, with a null body, no
    // readings and the reason in "refused".
    ASSERT_EQ(photos.size(), 2);
    EXPECT_EQ(photos[0]["file"].toString(), "missing.jpg");
    EXPECT_EQ(photos[0]["refused"].toString(), "No such file or directory");
    EXPECT_TRUE(photos[0]["body"].isNull());
    EXPECT_TRUE(photos[0]["readings"].toArray().isEmpty());
    EXPECT_EQ(photos[1]["refused"].toString(), "No resistor was found in the photo.");
    EXPECT_TRUE(photos[1]["readings"].toArray().isEmpty());
    // With --json the reasons still go to stderr too, in the same words as in the JSON but with
    // the program and file name in front.
    EXPECT_EQ(result.err,
              "zorvane-cli: missing.jpg: No such file or directory\n"
              "zorvane-cli: grey.png: No resistor was found in the photo.\n");
}

// The readable photo small in the middle of a wide grey picture: read at a quarter of its size,
// the body is a few pixels long where the search looks for it and is missed, but read along the
// ends the library found in the photo itself, moved with it, it reads right.
TEST_F(PhotoCommandTest, EndsReadABodyTheSearchMisses) {
    // The 800 by 450 photo then covers x from 2800 to 3600 and y from 1600 to 2050, well inside
    // the frame; cv::Mat throws when such a rectangle reaches over the edge. At a quarter of its
    // size the photo is only 200 pixels wide.
    const cv::Point offset(2800, 1600);
    cv::Mat frame(3600, 6400, CV_8UC3, cv::Scalar(128, 128, 128));
    const cv::Mat shot = cv::imread(kReadable.string(), cv::IMREAD_COLOR);
    // frame(...) is a view that shares the frame's pixels. Since IMREAD_COLOR gives the same size
    // and type as the view, copyTo writes through it; with another type it would allocate a new
    // picture and leave the frame grey.
    shot.copyTo(frame(cv::Rect(offset, shot.size())));
    ASSERT_TRUE(
        cv::imwrite((Work() / "framed.jpg").string(), frame, {cv::IMWRITE_JPEG_QUALITY, 95}));
    // Without the confidence, which may come out differently for the framed photo.
    const std::string best = "100K  brown black black orange brown  ±1%";

    const CliResult searched = Run({"photo", "framed.jpg", "--top", "1"});
    // A condition of the test rather than its aim: if the plain search read the value too, the run
    // with --ends would prove nothing.
    ASSERT_FALSE(searched.out.starts_with(best)) << "the search finds the body: frame it smaller";

    // Copied by value, because the result it comes from is a temporary that is gone after this
    // line.
    const auto ends = LibraryReading(kReadable).body->ends;
    std::string endsText;
    for (const auto& end : ends) {
        // Builds "X1,Y1,X2,Y2" in whole pixels of the frame: an end at 100.4, 200.6 in the photo
        // becomes 2900,1801.
        endsText += (endsText.empty() ? "" : ",") + std::to_string(std::lround(end.x + offset.x)) +
                    "," + std::to_string(std::lround(end.y + offset.y));
    }
    const CliResult along =
        Run({"photo", "framed.jpg", "--top", "1", "--ends", endsText, "--json"});
    ASSERT_EQ(along.status, 0) << along.err;
    const QJsonObject json = ParseJsonArray(along.out)[0].toObject();
    const QJsonObject reading = json["readings"].toArray()[0].toObject();
    EXPECT_EQ(reading["value"].toString(), "100K");
    EXPECT_EQ(reading["bands"].toVariant().toStringList(),
              (QStringList{"brown", "black", "black", "orange", "brown"}));
    // The body lies where the ends were given, in the file's pixels, not the reduced copy's.
    const QJsonArray bodyEnds = json["body"].toObject()["ends"].toArray();
    // Two ends are indexed below, so a missing body has to stop the test here.
    ASSERT_EQ(bodyEnds.size(), 2);
    for (qsizetype i = 0; i < 2; ++i) {
        const auto& given = ends[static_cast<std::size_t>(i)];
        const double x = bodyEnds[i].toObject()["x"].toDouble();
        const double y = bodyEnds[i].toObject()["y"].toDouble();
        const double fromSame = std::hypot(x - given.x - offset.x, y - given.y - offset.y);
        // The ends may come back in either order, so the distance to both given ends is taken and
        // the smaller one counts.
        const auto& other = ends[static_cast<std::size_t>(1 - i)];
        const double fromOther = std::hypot(x - other.x - offset.x, y - other.y - offset.y);
        // 12 pixels of the file are 3 of a copy at a quarter of the size. Points left in the
        // copy's pixels would miss by far more, as 2900 would then read 725.
        EXPECT_LT(std::min(fromSame, fromOther), 12) << i;
    }
}

// The mark colour the annotation draws in; the development photos hold none of it.
bool Marked(const QImage& picture, const QJsonValue& point) {
    // The JSON gives fractions of a pixel, so the point is rounded to the pixel it falls on.
    const QColor pixel = picture.pixelColor(static_cast<int>(std::lround(point["x"].toDouble())),
                                            static_cast<int>(std::lround(point["y"].toDouble())));
    // Strong red and blue with little green; MarkedPixels has the same limits, and the two have to
    // be changed together.
    return pixel.red() > 200 && pixel.green() < 60 && pixel.blue() > 200;
}

// Counts over the whole picture, for the checks that marks are there or that there are none.
int MarkedPixels(const QImage& picture) {
    int marked = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            marked += pixel.red() > 200 && pixel.green() < 60 && pixel.blue() > 200 ? 1 : 0;
        }
    }
    return marked;
}

// One photo goes to OUT itself with the outline through the body's ends; with several files each
// goes to OUT-NAME.png, and a photo without a resistor carries no marks.
TEST_F(PhotoCommandTest, AnnotateDrawsTheBodyWhereTheJsonPutsIt) {
    // The copy's short name matters: the written files are named after it, m-shot.png for
    // shot.jpg.
    fs::copy_file(kReadable, Work() / "shot.jpg");
    WriteGreyPicture("grey.png");
    const CliResult one = Run({"photo", "shot.jpg", "--annotate", "marked.png", "--json"});
    ASSERT_EQ(one.status, 0) << one.err;
    const QJsonArray ends =
        ParseJsonArray(one.out)[0].toObject()["body"].toObject()["ends"].toArray();
    ASSERT_EQ(ends.size(), 2);
    const QImage marked((Work() / "marked.png").c_str());
    // The annotated picture has to keep the size of the photo, or the JSON points, which are in
    // the file's pixels, would fall on the wrong places below.
    ASSERT_EQ(marked.size(), QSize(kPhotoWidth, kPhotoHeight));
    EXPECT_TRUE(Marked(marked, ends[0]));
    EXPECT_TRUE(Marked(marked, ends[1]));

    const CliResult two = Run({"photo", "shot.jpg", "grey.png", "--annotate", "out/m.png"});
    // The folder is not created by the command. Its status 1 also outweighs the 2 that the grey
    // picture would give.
    EXPECT_EQ(two.status, 1) << "the folder out does not exist";
    fs::create_directory(Work() / "out");
    const CliResult again = Run({"photo", "shot.jpg", "grey.png", "--annotate", "out/m.png"});
    // The same command now writes its files, and what remains is the 2 for the picture without a
    // resistor.
    EXPECT_EQ(again.status, 2) << again.err;
    // The refused picture is written too, so the set holds both names and nothing besides.
    EXPECT_EQ(FilesIn(Work() / "out"), (std::set<std::string>{"m-grey.png", "m-shot.png"}));
    // An outline covers many pixels; the limit of 100 only tells drawn marks from a few stray
    // ones.
    EXPECT_GT(MarkedPixels(QImage((Work() / "out" / "m-shot.png").c_str())), 100);
    const QImage grey((Work() / "out" / "m-grey.png").c_str());
    // Compared with 400 by 300 first, because a picture that failed to load has no pixels and
    // would pass the count of 0 below.
    ASSERT_EQ(grey.size(), QSize(400, 300));
    EXPECT_EQ(MarkedPixels(grey), 0);
}

// The err field is the whole of stderr, usage lines included where the command line is at fault.
struct PhotoStatusCase {
    std::string name;
    std::vector<std::string> args;
    int status;
    std::string err;
};

void PrintTo(const PhotoStatusCase& c, std::ostream* out) {
    *out << c.name;
}

// Deriving from PhotoCommandTest brings the skip in SetUp and the helpers that write the pictures.
class PhotoStatusTest : public PhotoCommandTest,
                        public testing::WithParamInterface<PhotoStatusCase> {};

// The same four files are made for each case, so a row can name them freely; missing.jpg is the
// name that must stay unused.
TEST_P(PhotoStatusTest, ExitsByTheCommandLinesRule) {
    // Text under a picture's name: the refusal expected for it shows that the content decides, not
    // the ending.
    Write("notes.jpg", {'4', 'K', '7', '\n'});
    WriteCutShortPhoto("cut.jpg");
    WriteGreyPicture("grey.png");
    fs::copy_file(kReadable, Work() / "shot.jpg");
    const auto& c = GetParam();
    const CliResult result = Run(c.args);
    EXPECT_EQ(result.status, c.status);
    // None of these rows prints a reading, so stdout has to stay empty whatever the status.
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, c.err);
}

// Added to the messages with status 64 only; refusals of a file, with status 1 or 2, come without
// it.
const std::string kPhotoUsage =
    "usage: zorvane-cli photo FILE... [--top N] [--ends X1,Y1,X2,Y2] [--annotate OUT.png] "
    "[--json]\n";

// Ends of 100,100,801,200 are well formed, and only the photo's width of 800 rules them out, hence
// 2. A negative number, a missing one or two equal points are wrong for whatever photo, hence 64.
// --top is tried just outside both limits, with 0 and 6. "shot.jpg" and "./shot.jpg" differ as
// arguments but would both be written to marked-shot.png, so the clash is refused instead of one
// picture replacing the other.
INSTANTIATE_TEST_SUITE_P(
    Statuses, PhotoStatusTest,
    testing::Values(
        PhotoStatusCase{"MissingFile",
                        {"photo", "missing.jpg"},
                        1,
                        "zorvane-cli: missing.jpg: No such file or directory\n"},
        PhotoStatusCase{"Folder", {"photo", "."}, 1, "zorvane-cli: .: Is a directory\n"},
        PhotoStatusCase{"TextFileNamedJpg",
                        {"photo", "notes.jpg"},
                        2,
                        "zorvane-cli: notes.jpg: Not a JPEG, PNG, BMP, WebP or TIFF picture.\n"},
        PhotoStatusCase{
            "CutShortJpeg",
            {"photo", "cut.jpg"},
            2,
            "zorvane-cli: cut.jpg: The file is cut short: it ends before its picture does.\n"},
        PhotoStatusCase{"NoResistor",
                        {"photo", "grey.png"},
                        2,
                        "zorvane-cli: grey.png: No resistor was found in the photo.\n"},
        PhotoStatusCase{"EndsOutsideThePhoto",
                        {"photo", "shot.jpg", "--ends", "100,100,801,200"},
                        2,
                        "zorvane-cli: shot.jpg: The ends given lie outside the photo, which is "
                        "800 by 450 pixels.\n"},
        // A file that cannot be opened outweighs a photo that cannot be read.
        PhotoStatusCase{"MissingAndUnreadable",
                        {"photo", "notes.jpg", "missing.jpg"},
                        1,
                        "zorvane-cli: notes.jpg: Not a JPEG, PNG, BMP, WebP or TIFF picture.\n"
                        "zorvane-cli: missing.jpg: No such file or directory\n"},
        PhotoStatusCase{"NoFile", {"photo"}, 64, "zorvane-cli: photo needs FILE\n" + kPhotoUsage},
        PhotoStatusCase{"EndsOfThreeNumbers",
                        {"photo", "shot.jpg", "--ends", "1,2,3"},
                        64,
                        "zorvane-cli: --ends takes four numbers X1,Y1,X2,Y2 such as "
                        "120,80,610,300, not \"1,2,3\"\n" +
                            kPhotoUsage},
        PhotoStatusCase{"EndsNegative",
                        {"photo", "shot.jpg", "--ends", "-1,2,300,4"},
                        64,
                        "zorvane-cli: --ends takes four numbers X1,Y1,X2,Y2 such as "
                        "120,80,610,300, not \"-1,2,300,4\"\n" +
                            kPhotoUsage},
        PhotoStatusCase{"EndsNotNumbers",
                        {"photo", "shot.jpg", "--ends", "left,top,right,bottom"},
                        64,
                        "zorvane-cli: --ends takes four numbers X1,Y1,X2,Y2 such as "
                        "120,80,610,300, not \"left,top,right,bottom\"\n" +
                            kPhotoUsage},
        PhotoStatusCase{
            "EndsOnePoint",
            {"photo", "shot.jpg", "--ends", "10,20,10,20"},
            64,
            "zorvane-cli: --ends takes two different points, not \"10,20,10,20\"\n" + kPhotoUsage},
        PhotoStatusCase{"EndsForTwoFiles",
                        {"photo", "shot.jpg", "grey.png", "--ends", "1,2,300,4"},
                        64,
                        "zorvane-cli: --ends takes one FILE, not 2\n" + kPhotoUsage},
        PhotoStatusCase{
            "TopZero",
            {"photo", "shot.jpg", "--top", "0"},
            64,
            "zorvane-cli: --top takes a whole number from 1 to 5, not \"0\"\n" + kPhotoUsage},
        PhotoStatusCase{
            "TopSix",
            {"photo", "shot.jpg", "--top", "6"},
            64,
            "zorvane-cli: --top takes a whole number from 1 to 5, not \"6\"\n" + kPhotoUsage},
        PhotoStatusCase{"AnnotateNotPng",
                        {"photo", "shot.jpg", "--annotate", "marked.jpg"},
                        64,
                        "zorvane-cli: --annotate takes a file ending in .png, not "
                        "\"marked.jpg\"\n" +
                            kPhotoUsage},
        PhotoStatusCase{
            "AnnotateTwoPhotosOfOneName",
            {"photo", "shot.jpg", "./shot.jpg", "--annotate", "marked.png"},
            64,
            "zorvane-cli: --annotate would write \"marked-shot.png\" for both \"shot.jpg\" and "
            "\"./shot.jpg\"\n" +
                kPhotoUsage}),
    CaseName<PhotoStatusCase>);

}  // namespace
}  // namespace zorvane
