/*
 * Adds the photo subcommand and reads the given photos one after another. RunPhoto checks the
 * arguments as a whole and settles the output names, then ReadFile loads, reads and perhaps
 * annotates each photo and returns a FileOutcome. A photo that fails is reported on stderr at once
 * and does not stop the others; the gravest status is kept and thrown at the end, after the output
 * is printed. Coordinates exist in two scales, the file's pixels for the user and the reduced
 * picture's for the reader and the drawing.
 */
#include "photo_command.h"

#include <QJsonArray>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "diagnostics.h"
#include "ends_argument.h"
#include "file_save.h"
#include "json_output.h"
#include "option_checks.h"
#include "outside_text.h"
#include "photo_annotation.h"
#include "photo_file.h"
#include "photo_json.h"
#include "platform_error.h"
#include "reading_line.h"
#include "reported_failure.h"
#include "silenced_stderr.h"
#include "usage_error.h"

namespace zorvane {

namespace {

constexpr std::string_view kUsage =
    "zorvane-cli photo FILE... [--top N] [--ends X1,Y1,X2,Y2] [--annotate OUT.png] [--json]";

constexpr std::string_view kDetails =
    R"(Reads the colour bands of the one through-hole resistor a photo shows and
prints its likeliest readings, best first, one a line: the value in letter
notation, the colours first band first, the tolerance, and how sure the reader
is that the part reads so, as a probability:

  4K7  yellow violet red gold  ±5%  (sure: 0.93)
    47K  yellow violet orange gold  ±5%  (sure: 0.04)

The best reading starts its line, the others are indented below it. With
several files, each file's readings follow a line with its name and a colon,
and a blank line parts the files.

FILE is a JPEG, PNG, BMP, WebP or TIFF photo of up to 50 megapixels, turned
upright by its EXIF orientation. Photos at least 1599 pixels long are read at
1/2, 1/4 or 1/8 of their size, at least 800 pixels long. Points are
given in the pixels of the upright photo, from its top left corner. A photo
that cannot be read (not a picture, damaged, cut short, too large, or no
resistor found in it) is named on stderr with the sentence saying why; the
other files are read all the same.

--ends gives the two ends of the resistor's body when the search does not find
it: the bands are read along the line between them. It takes one FILE.

--annotate writes the photo as it was read with the body's outline, a numbered
mark beside each band of the best reading and that reading in its top left
corner (or the sentence saying why there is none). With several files, each
photo goes to OUT-NAME.png, NAME being its file name without folder and
extension: "--annotate marked.png a.jpg b.jpg" writes marked-a.png and
marked-b.png.
)";

// Both the default of --top and the largest number it accepts.
constexpr int kMostReadings = 5;

struct PhotoArguments {
    std::vector<std::string> files;
    int top = kMostReadings;
    std::optional<std::string> ends;
    std::optional<std::string> annotate;
    bool json = false;
};

// What became of one file: its readings, or the sentence that says why there are none.
struct FileOutcome {
    // Set together with a refusal when the photo loaded but the reader failed on it. Empty when
    // the photo did not load or the given ends lie outside it.
    std::optional<photo::PhotoResult> result;  // in the upright file's pixels
    std::optional<std::string> refused;
    ExitStatus status = ExitStatus::Ok;
};

// Ranks the statuses explicitly, so the comparison in RunPhoto does not depend on the enum's own
// values. A file failure falls under default and outranks a refused photo.
[[nodiscard]] int Severity(ExitStatus status) {
    switch (status) {
        case ExitStatus::Ok:
            return 0;
        case ExitStatus::Refused:
            return 1;
        default:
            return 2;
    }
}

// Where --annotate writes each file's picture: OUT itself for one file, else OUT-NAME.png.
[[nodiscard]] std::vector<std::filesystem::path> AnnotationTargets(
    const std::string& out, const std::vector<std::string>& files) {
    const std::filesystem::path target(out);
    if (files.size() == 1) {
        return {target};
    }
    std::vector<std::filesystem::path> targets;
    // Remembers which file claimed each target, so that a clash can name both.
    std::map<std::filesystem::path, std::string> claimed;
    for (const auto& file : files) {
        // The folder and extension come from OUT, and only the stem from the photo:
        // "out/marked.png" with "pics/a.jpg" gives "out/marked-a.png".
        const std::filesystem::path path =
            target.parent_path() /
            (target.stem().string() + "-" + std::filesystem::path(file).stem().string() +
             target.extension().string());
        // emplace leaves an existing entry alone, so at->second is still the earlier file.
        // "x/a.jpg" and "y/a.png" clash here, as does one file given twice; without the check the
        // second picture would overwrite the first.
        if (const auto [at, fresh] = claimed.emplace(path, file); !fresh) {
            throw UsageError("--annotate would write " + Quoted(path.string()) + " for both " +
                             Quoted(at->second) + " and " + Quoted(file));
        }
        targets.push_back(path);
    }
    return targets;
}

// Width and height are in the same pixels as the ends. A point exactly on the right or bottom edge
// still counts as inside.
[[nodiscard]] bool EndsInside(const std::array<photo::PixelPoint, 2>& ends, double width,
                              double height) {
    for (const auto& end : ends) {
        if (end.x > width || end.y > height) {
            return false;
        }
    }
    return true;
}

[[nodiscard]] std::string EndsOutsideText(double width, double height) {
    return "The ends given lie outside the photo, which is " +
           std::to_string(static_cast<long long>(width)) + " by " +
           std::to_string(static_cast<long long>(height)) + " pixels.";
}

// Loads, reads and (when asked) annotates one photo; reports what went wrong on the way.
[[nodiscard]] FileOutcome ReadFile(const std::string& file, const PhotoArguments& arguments,
                                   const std::optional<std::filesystem::path>& annotation,
                                   const Diagnostics& diagnostics) {
    FileOutcome outcome;
    // Keeps the bare reason for the JSON document, where the file has a field of its own, and puts
    // the file name before it on stderr.
    const auto refuse = [&](ExitStatus status, const std::string& reason) {
        outcome.status = status;
        outcome.refused = reason;
        diagnostics.Report(Unquoted(file) + ": " + reason);
    };
    photo::PhotoLoad load;
    {
        // The guard lives only for the load: it is destroyed at the closing brace, before refuse
        // reports anything on stderr.
        const SilencedStderr quiet;
        load = photo::LoadPhoto(file);
    }
    if (!load.photo) {
        // A file that cannot be opened is a file failure; other load problems mean the photo
        // itself is refused.
        refuse(load.problem == photo::PhotoProblem::CannotOpen ? ExitStatus::FileFailure
                                                               : ExitStatus::Refused,
               load.reason);
        return outcome;
    }
    const photo::Photo& picture = *load.photo;
    photo::ReaderOptions options;
    options.maxReadings = arguments.top;
    if (arguments.ends) {
        // Dereferenced without a test, because EndsCheck has already vetted the text while the
        // options were parsed.
        const auto ends = *ReadEnds(*arguments.ends);
        // Scale is the number of file pixels to one picture pixel, so this restores the upright
        // photo's size. A photo of 2000 by 1500 read at 1/2 is held as 1000 by 750 with scale 2.
        const double width = picture.width * picture.scale;
        const double height = picture.height * picture.scale;
        if (!EndsInside(ends, width, height)) {
            refuse(ExitStatus::Refused, EndsOutsideText(width, height));
            return outcome;
        }
        // The reader works on the reduced picture, so the ends are brought down to its pixels: at
        // scale 2, the point 1500,1000 becomes 750,500.
        options.ends = {photo::PixelPoint{ends[0].x / picture.scale, ends[0].y / picture.scale},
                        photo::PixelPoint{ends[1].x / picture.scale, ends[1].y / picture.scale}};
    }
    const photo::PhotoResult result = photo::ReadResistor(picture.View(), options);
    // The outcome gets a copy in file pixels for the output. The unconverted result stays in use
    // below, since the annotation is drawn on the reduced picture.
    outcome.result = photo::InFilePixels(result, picture.scale);
    // No return here: a photo without a reading is still annotated, with the sentence saying why.
    if (result.failure) {
        refuse(ExitStatus::Refused, photo::FailureText(*result.failure));
    }
    if (annotation) {
        try {
            SaveFileBytes(photo::AnnotatedPhotoPng(picture.View(), result), *annotation);
        } catch (const PlatformError& error) {
            // Replaces an earlier Ok or Refused, but leaves the readings and the refusal in place,
            // so they are still printed. Catching the error here lets the remaining files be read.
            outcome.status = ExitStatus::FileFailure;
            diagnostics.Report(error.what());
        }
    }
    return outcome;
}

// Relies on the readings arriving best first: the first line starts at the margin and the rest are
// indented.
void PrintReadings(std::ostream& out, const photo::PhotoResult& result) {
    bool best = true;
    for (const auto& reading : result.readings) {
        out << (best ? "" : "  ") << photo::ReadingLine(reading) << '\n';
        best = false;
    }
}

void RunPhoto(const PhotoArguments& arguments, const CliContext& context) {
    const auto& files = arguments.files;
    if (files.empty()) {
        throw UsageError("photo needs FILE");
    }
    if (arguments.ends && files.size() > 1) {
        throw UsageError("--ends takes one FILE, not " + std::to_string(files.size()));
    }
    // All targets are worked out before the first photo is read, so a name clash stops the command
    // before anything is written.
    const std::vector<std::filesystem::path> annotations =
        arguments.annotate ? AnnotationTargets(*arguments.annotate, files)
                           : std::vector<std::filesystem::path>{};
    const Diagnostics diagnostics(context.err);
    ExitStatus worst = ExitStatus::Ok;
    QJsonArray documents;
    // Set only once readings were printed, so the blank line parts printed blocks and not files:
    // if the first of three photos is refused, the second starts without one.
    bool printedBefore = false;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::optional<std::filesystem::path> annotation =
            annotations.empty() ? std::nullopt : std::optional(annotations[i]);
        const FileOutcome outcome = ReadFile(files[i], arguments, annotation, diagnostics);
        if (Severity(outcome.status) > Severity(worst)) {
            worst = outcome.status;
        }
        // Refused photos are added as well, so the array has one object a file, in the order
        // given.
        if (arguments.json) {
            documents.append(PhotoJson(files[i], outcome.result, outcome.refused));
            continue;
        }
        if (!outcome.result || outcome.result->readings.empty()) {
            continue;
        }
        if (files.size() > 1) {
            context.out << (printedBefore ? "\n" : "") << WithoutControls(files[i]) << ":\n";
        }
        PrintReadings(context.out, *outcome.result);
        // Reading a photo can take a while, so finished readings are shown before the next one
        // starts, ahead of its messages on stderr.
        context.out.flush();
        printedBefore = true;
    }
    if (arguments.json) {
        PrintJson(context.out, documents);
    }
    // Comes last, because throwing earlier would lose the JSON document. It carries just the
    // status, as the reasons have already been reported file by file.
    if (worst != ExitStatus::Ok) {
        throw ReportedFailure(worst);
    }
}

// Accepts the extension in all lower or all upper case, so "a.Png" is refused. A bare ".png" is
// refused too, because a name that is only a leading dot and letters has no extension.
[[nodiscard]] CLI::Validator PngName() {
    return CLI::Validator(
        [](std::string& value) -> std::string {
            const std::string extension = std::filesystem::path(value).extension().string();
            if (extension == ".png" || extension == ".PNG") {
                return {};
            }
            return "takes a file ending in .png, not " + Quoted(value);
        },
        "");
}

}  // namespace

// Values are checked as text before CLI11 converts them, so RunPhoto can use them without testing
// again. The callback shares ownership of the arguments the options write into, but holds the
// context by reference, so that must outlive parsing.
CommandInfo AddPhotoCommand(CLI::App& program, const CliContext& context) {
    auto arguments = std::make_shared<PhotoArguments>();
    CLI::App* command =
        program.add_subcommand("photo", "read the bands and value of a resistor from a photo");
    command->add_option("FILE", arguments->files, "the photos: JPEG, PNG, BMP, WebP or TIFF")
        ->type_name("...");
    KeepLastOccurrence(command
                           ->add_option("--top", arguments->top,
                                        "print the N likeliest readings of each photo (5)")
                           ->type_name("N")
                           ->check(WholeNumber(1, kMostReadings)));
    KeepLastOccurrence(
        command
            ->add_option("--ends", arguments->ends, "read along the body between these two points")
            ->type_name("X1,Y1,X2,Y2")
            ->check(EndsCheck()));
    KeepLastOccurrence(command
                           ->add_option("--annotate", arguments->annotate,
                                        "write the photo with what was read drawn on it")
                           ->type_name("OUT.png")
                           ->check(PngName()));
    command->add_flag("--json", arguments->json,
                      "print one JSON array, an object per photo: file, readings (ohms, value, "
                      "bands, tolerance_percent, tcr_ppm, confidence), body (ends, width, bands), "
                      "refused");
    command->callback([arguments, &context] { RunPhoto(*arguments, context); });
    return {command, kUsage, kDetails,
            "a photo cannot be opened, or the annotated photo cannot be written",
            "a photo cannot be read: not a picture, damaged or cut short, over 50 megapixels, "
            "no resistor found, or the ends given lie outside it"};
}

}  // namespace zorvane
