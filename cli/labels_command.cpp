/*
 * Writes a PDF of drawer labels for the values of a standard series or of a file. RunLabels checks
 * the options that depend on each other, LabelsOf gathers the labels, and only then is painting
 * started and the PDF written, so a refused value leaves no file behind. Errors from the label and
 * drawing code are caught here and thrown again as the types the commands share, RefusedInput and
 * PlatformError.
 */
#include "labels_command.h"

#include <QString>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "drawer_labels.h"
#include "e_series.h"
#include "label_sheet.h"
#include "label_sheet_writer.h"
#include "option_checks.h"
#include "outside_text.h"
#include "platform_error.h"
#include "refused_input.h"
#include "resistance_reading.h"
#include "text_file.h"
#include "text_painting.h"
#include "usage_error.h"

namespace zorvane {

namespace {

constexpr std::string_view kUsage =
    "zorvane-cli labels [--series E3|E6|E12|E24|E48|E96|E192 | --values FILE] [--from VALUE] "
    "[--to VALUE] [--bands 4|5] [--sheet a4-3x7|a4-3x8|letter-3x10] [--offset N] -o FILE.pdf";

constexpr std::string_view kDetails =
    R"(Writes a PDF of label sheets for the drawers resistors are kept in: one label
per value, smallest value first, filling each page row by row. Each label shows
the resistor with its bands, the value as people say it ("4.7 kΩ") and, small,
its letter notation ("4K7") and the colour names.

The values are those of --series (E12 unless --values is given) from 1 ohm to
10 megohm, or those of --values FILE, one a line in any notation the code
command reads, "#" starting a comment, blank lines skipped; --from and --to
narrow either. A line that is no value, or a value the bands cannot show, is
refused naming its file and line, and nothing is written. Bands: as --bands
says, else 4 at 5% for E3 to E24 and 5 at 1% for E48 to E192, and as the code
command chooses for a values file.

Sheets: a4-3x7 (63.5 x 38.1 mm labels, the default), a4-3x8 (70 x 37 mm),
letter-3x10 (66.7 x 25.4 mm). --offset N leaves the first N labels of the
first sheet blank, for a sheet that was used in part.

Example: zorvane-cli labels --series E12 --from 100 --to 1M -o drawers.pdf
)";

struct LabelsArguments {
    // Optional, with E12 filled in only by LabelsOf, so that RunLabels can tell a typed --series
    // from the default and refuse it next to --values.
    std::optional<std::string> series;
    std::optional<std::string> valuesFile;
    std::optional<std::string> from;
    std::optional<std::string> to;
    std::optional<std::string> bands;
    std::string sheet = "a4-3x7";
    int offset = 0;
    std::optional<std::string> output;
};

// The value one of --from and --to names.
[[nodiscard]] Milliohms BoundValue(const std::string& option, const std::string& text) {
    try {
        return ResistanceFromText(text);
    } catch (const CodeRefused& refusal) {
        // Puts the option's name in front, as the refusal itself speaks only of the value and the
        // same function serves both bounds.
        throw RefusedInput(option + ": " + refusal.what());
    }
}

// Fills either the list or the series of the request, not both. Bounds and bands are set only when
// given; otherwise the request keeps its own defaults for them.
[[nodiscard]] std::vector<art::LabelContent> LabelsOf(const LabelsArguments& arguments) {
    DrawerLabelRequest request;
    if (arguments.valuesFile) {
        request.list = ReadTextFile(*arguments.valuesFile);
        // Only the file's contents go into the list, so its name travels separately, for messages
        // that point to a line.
        request.listName = Unquoted(*arguments.valuesFile);
    } else {
        request.series = *SeriesNamed(arguments.series.value_or("E12"));
    }
    if (arguments.from) {
        request.from = BoundValue("--from", *arguments.from);
    }
    if (arguments.to) {
        request.to = BoundValue("--to", *arguments.to);
    }
    if (arguments.bands) {
        // std::stoi cannot throw here, because the option's OneOf check lets through only "4" and
        // "5".
        request.bands = std::stoi(*arguments.bands);
    }
    try {
        return DrawerLabels(request).labels;
    } catch (const DrawerLabelsRefused& refused) {
        throw RefusedInput(refused.what());
    }
}

void RunLabels(const LabelsArguments& arguments) {
    // Checked here rather than marked as required in the parser, so that the message is a
    // UsageError in the command's own words.
    if (!arguments.output) {
        throw UsageError("labels needs -o FILE.pdf");
    }
    const std::string& output = *arguments.output;
    // Two spellings are accepted, all small or all capital letters; a mixed one such as ".Pdf" is
    // refused.
    if (!output.ends_with(".pdf") && !output.ends_with(".PDF")) {
        throw UsageError("-o takes a file ending in .pdf, not " + Quoted(output));
    }
    if (arguments.series && arguments.valuesFile) {
        throw UsageError("--series and --values exclude each other");
    }
    // The dereference relies on the OneOf check of --sheet, and on the default in LabelsArguments
    // being a name LabelSheetNamed knows.
    const art::LabelSheet sheet = *art::LabelSheetNamed(arguments.sheet);
    // The offset counts blank labels and at least one place must stay free: with 21 labels to a
    // page, 0 to 20 pass and 21 is refused.
    if (arguments.offset >= sheet.LabelsPerPage()) {
        throw UsageError("--offset takes 0 to " + std::to_string(sheet.LabelsPerPage() - 1) +
                         " on " + arguments.sheet + ", not " + std::to_string(arguments.offset));
    }
    // Comes before the painting set-up, so a bad line or bound ends the command with the output
    // file untouched.
    const std::vector<art::LabelContent> labels = LabelsOf(arguments);
    // Kept in a variable so that it lives until the sheets are written; Qt needs an application
    // object while it paints text.
    const auto application = StartTextPainting();
    try {
        art::WriteLabelSheets(QString::fromStdString(output), sheet, labels, arguments.offset,
                              art::BodyStyle::Neutral);
    } catch (const std::runtime_error& error) {
        // Rethrown so that a failure to write the PDF arrives as a platform error and not as a
        // bare runtime_error.
        throw PlatformError(error.what());
    }
}

}  // namespace

// The context goes unused because the command prints nothing when it succeeds: its result is the
// PDF.
CommandInfo AddLabelsCommand(CLI::App& program, const CliContext& /*context*/) {
    auto arguments = std::make_shared<LabelsArguments>();
    CLI::App* command =
        program.add_subcommand("labels", "write a PDF of drawer labels, one per value");
    KeepLastOccurrence(
        command->add_option("--series", arguments->series, "the standard series (E12)")
            ->type_name("E3|E6|E12|E24|E48|E96|E192")
            ->transform(OneOf(kSeriesChoices)));
    KeepLastOccurrence(
        command->add_option("--values", arguments->valuesFile, "a file of values, one a line")
            ->type_name("FILE"));
    KeepLastOccurrence(
        command->add_option("--from", arguments->from, "the smallest value")->type_name("VALUE"));
    KeepLastOccurrence(
        command->add_option("--to", arguments->to, "the largest value")->type_name("VALUE"));
    KeepLastOccurrence(command->add_option("--bands", arguments->bands, "4 or 5 bands")
                           ->type_name("4|5")
                           ->transform(OneOf({"4", "5"})));
    KeepLastOccurrence(command->add_option("--sheet", arguments->sheet, "the label sheet")
                           ->type_name("a4-3x7|a4-3x8|letter-3x10")
                           ->transform(OneOf({"a4-3x7", "a4-3x8", "letter-3x10"})));
    // Only the lower bound can be checked while parsing. The upper one depends on --sheet, which
    // may come later on the command line, so RunLabels tests it.
    KeepLastOccurrence(command
                           ->add_option("--offset", arguments->offset,
                                        "labels of the first sheet already used (0)")
                           ->type_name("N")
                           ->check(WholeNumber(0, std::nullopt)));
    KeepLastOccurrence(
        command->add_option("-o", arguments->output, "the PDF to write")->type_name("FILE.pdf"));
    // Copies the shared pointer, which keeps the struct the options write to alive until the
    // callback runs.
    command->callback([arguments] { RunLabels(*arguments); });
    return {command, kUsage, kDetails,
            "the values file cannot be read, or FILE.pdf cannot be written",
            "a line of the values file, --from or --to is no value the bands show, or no value "
            "lies between --from and --to"};
}

}  // namespace zorvane
