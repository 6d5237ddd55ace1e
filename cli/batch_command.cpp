/*
 * Draws a whole E series and saves the pictures together, with a progress bar along the way.
 * RunBatch settles every option first, so a refused combination stops before drawing starts. Then
 * a PictureStream delivers the pictures in series order, a BatchCommit collects them and its
 * Commit finishes the saving. A failure midway still commits what was collected, then goes on to
 * the caller.
 */
#include "batch_command.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "batch_commit.h"
#include "e_series.h"
#include "option_checks.h"
#include "outside_text.h"
#include "picture_format.h"
#include "picture_options.h"
#include "picture_stream.h"
#include "progress_bar.h"
#include "resistor_renderer.h"
#include "usage_error.h"

namespace zorvane {

namespace {

constexpr std::string_view kUsage =
    "zorvane-cli batch [--series E3|E6|E12|E24|E48|E96|E192] [--bands 4|5] [--tolerance PCT] "
    "[--body neutral|blue] [--templates DIR] [--dir DIR] [--format bmp|png]";

constexpr std::string_view kDetails =
    R"(Draws every value of an E series from 1 ohm to 10 megohm and writes each picture
under the name Save gives it, as the window's Batch does for E24. E48, E96 and
E192 have three significant digits ("1R00" ... "9M76", "10M") and need
--bands 5.

Shows a progress bar on stderr when stderr is a terminal, then prints how many
pictures it wrote and where.
)";

// Empty options carry meaning: no series stands for E24, no format for BMP, and an empty dir for
// the current folder.
struct BatchArguments {
    PictureArguments picture;
    std::optional<std::string> series;
    std::string dir;
    std::optional<std::string> format;
    std::vector<std::string> surplus;
};

void RunBatch(const BatchArguments& arguments, const CliContext& context) {
    if (!arguments.surplus.empty()) {
        throw UsageError("batch takes no VALUE, but was given " +
                         Quoted(arguments.surplus.front()));
    }
    const PictureOptions options = ReadPictureOptions(arguments.picture, context.defaultTemplates);
    // The dereference relies on --series having been limited to kSeriesChoices, so each of those
    // words must be known to SeriesNamed.
    const ESeries series = arguments.series ? *SeriesNamed(*arguments.series) : ESeries::E24;
    // The 4-band code keeps two digits and drops the third: the picture would show another
    // value.
    if (SignificantFigures(series) == 3 && options.bandCode == BandCode::FourBand) {
        throw UsageError(std::string(SeriesName(series)) +
                         " values have three significant digits and need --bands 5");
    }
    const PictureFormat format =
        arguments.format ? *PictureFormatNamed(*arguments.format) : PictureFormat::Bmp;
    const std::string& dir = arguments.dir;
    // The folder is put in front of file names as plain text, so it needs its slash: "out" becomes
    // "out/". An empty one stays empty, since a slash alone would mean the root folder.
    const std::string imageDir = dir.empty() || dir.ends_with('/') ? dir : dir + '/';

    // E24 gives 169 values: 24 in each of the seven decades from 1 ohm, and 10 megohm itself.
    const auto values = SeriesValues(series);
    ResistorRenderer renderer(options, imageDir);
    {
        // The inner block ends the bar's life before the closing line goes to the output.
        ProgressBar bar(context.err, values.size(), context.errIsTerminal);
        BatchCommit batch;
        // Flushing comes after the last Advance, so the bar names that step in place of counting
        // on.
        const auto showFlush = [&bar](BatchCommit::Step step, std::size_t) {
            if (step == BatchCommit::Step::Flushing) {
                bar.ShowLastStep("flushing to disk");
            }
        };
        // The stream lives inside the try block, so it is destroyed before either Commit below
        // runs, after a failure as well as after the last picture.
        try {
            // The pictures are drawn on one core while their files are written on the other.
            PictureStream pictures(renderer, values, format);
            // Next is called exactly once per value, and the bar moves only when a picture has
            // been added to the batch.
            for (std::size_t i = 0; i < values.size(); ++i) {
                const ResistorRenderer::NamedPicture picture = pictures.Next();
                batch.Add(picture.bytes, picture.file);
                bar.Advance();
            }
        } catch (...) {
            // The pictures before the failed one stay saved, as one by one saves would leave them.
            batch.Commit(showFlush);
            // Passing the error on skips the closing line, which would otherwise claim the full
            // count.
            throw;
        }
        batch.Commit(showFlush);
    }
    // This point is reached only when every value was added and Commit returned, so the series
    // size is the number written.
    context.out << "Wrote " << values.size() << " pictures to "
                << (dir.empty() ? "." : Unquoted(dir)) << '\n';
}

}  // namespace

CommandInfo AddBatchCommand(CLI::App& program, const CliContext& context) {
    // The callback shares ownership of the arguments, as it outlives this function.
    auto arguments = std::make_shared<BatchArguments>();
    CLI::App* command =
        program.add_subcommand("batch", "write the picture of every value of an E series");
    KeepLastOccurrence(command
                           ->add_option("--series", arguments->series,
                                        "the series (default E24: the window's 169 values)")
                           ->type_name("E3|E6|E12|E24|E48|E96|E192")
                           ->transform(OneOf(kSeriesChoices)));
    AddPictureOptions(*command, arguments->picture);
    KeepLastOccurrence(command
                           ->add_option("--dir", arguments->dir,
                                        "the folder to write into, made when missing (default: "
                                        "the current folder)")
                           ->type_name("DIR"));
    KeepLastOccurrence(command
                           ->add_option("--format", arguments->format,
                                        ".bmp in the template's own form (default) or .png")
                           ->type_name("bmp|png")
                           ->transform(OneOf({"bmp", "png"})));
    // Not shown in the help: a value given by mistake is named in the refusal.
    command->add_option("SURPLUS", arguments->surplus)->group("");
    // The context is captured by reference, unlike the arguments, so the caller must keep it alive
    // until parsing has run the callback.
    command->callback([arguments, &context] { RunBatch(*arguments, context); });
    return {command,  kUsage,
            kDetails, "a template picture cannot be read, or a picture cannot be written",
            "",       true};
}

}  // namespace zorvane
