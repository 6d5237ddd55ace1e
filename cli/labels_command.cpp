#include "labels_command.h"

#include <QString>
#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "band_code.h"
#include "band_paints.h"
#include "code_texts.h"
#include "e_series.h"
#include "label_sheet.h"
#include "label_sheet_writer.h"
#include "letter_notation.h"
#include "nearest_value.h"
#include "option_checks.h"
#include "part_code.h"
#include "platform_error.h"
#include "refused_input.h"
#include "resistance_reading.h"
#include "text_painting.h"
#include "usage_error.h"

namespace zorvane {

namespace {

constexpr std::string_view kUsage =
    "zorvane-cli labels [--series E12 | --values FILE] [--from VALUE] [--to VALUE] "
    "[--bands 4|5] [--sheet a4-3x7|a4-3x8|letter-3x10] [--offset N] -o FILE.pdf";

constexpr std::string_view kDetails =
    R"(Writes a PDF of label sheets for the drawers resistors are kept in: one label
per value, smallest value first, filling each page row by row. Each label shows
the resistor with its bands, the value as people say it ("4.7 kΩ") and, small,
its letter notation ("4K7") and the colour names.

The values are those of --series (E12 unless --values is given) from 1 ohm to
10 megohm, or one value per line of --values FILE in any notation the code
command reads (blank lines are skipped); --from and --to narrow either. A line
that is no value, or a value the bands cannot show, is refused (exit status 2)
and nothing is written. Bands: as --bands says, else 4 for E3 to E24 and 5 for
E48 to E192, and as the code command chooses for a values file.

Sheets: a4-3x7 (63.5 x 38.1 mm labels, the default), a4-3x8 (70 x 37 mm),
letter-3x10 (66.7 x 25.4 mm). --offset N leaves the first N labels of the
first sheet blank, for a sheet that was used in part.

Example: zorvane-cli labels --series E12 --from 100 --to 1M -o drawers.pdf
)";

constexpr Milliohms kSeriesFirst = 1'000;          // 1 ohm
constexpr Milliohms kSeriesLast = 10'000'000'000;  // 10 megohm

struct LabelsArguments {
    std::optional<std::string> series;
    std::optional<std::string> valuesFile;
    std::optional<std::string> from;
    std::optional<std::string> to;
    std::optional<std::string> bands;
    std::string sheet = "a4-3x7";
    int offset = 0;
    std::string output;
};

// The value one of --from and --to names.
[[nodiscard]] Milliohms BoundValue(const std::string& option, const std::string& text) {
    const auto reading = ReadResistance(text);
    if (!reading || !reading->exact) {
        throw UsageError(option + " takes a value such as 4K7 or 4.7k, not \"" + text + "\"");
    }
    return *reading->exact;
}

// The values of a file, one a line, read before anything is drawn.
[[nodiscard]] std::vector<Milliohms> ValuesInFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        throw CannotOpenFile(path);
    }
    std::vector<Milliohms> values;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        if (line.ends_with('\r')) {
            line.pop_back();
        }
        if (line.find_first_not_of(" \t") == std::string::npos) {
            continue;
        }
        const auto reading = ReadResistance(line);
        if (!reading || !reading->exact) {
            throw RefusedInput(path + ", line " + std::to_string(number) + ": \"" + line +
                               "\" is no resistance; write it as 4K7, R47, 4.7k or 4700 ohm.");
        }
        values.push_back(*reading->exact);
    }
    return values;
}

[[nodiscard]] art::LabelContent LabelOf(const ResistorCode& code) {
    return {QString::fromStdString(SpokenValue(code.value)),
            QString::fromStdString(LetterNotation(code.value)),
            QString::fromStdString(BandWordsLine(code.bands)), BandPaints(code.bands)};
}

void RunLabels(const LabelsArguments& arguments) {
    if (!arguments.output.ends_with(".pdf") && !arguments.output.ends_with(".PDF")) {
        throw UsageError("-o takes a file ending in .pdf, not \"" + arguments.output + "\"");
    }
    if (arguments.series && arguments.valuesFile) {
        throw UsageError("give --series or --values, not both");
    }
    const art::LabelSheet sheet = *art::LabelSheetNamed(arguments.sheet);
    if (arguments.offset < 0 || arguments.offset >= sheet.LabelsPerPage()) {
        throw UsageError("--offset takes 0 to " + std::to_string(sheet.LabelsPerPage() - 1) +
                         " on " + arguments.sheet + ", not " + std::to_string(arguments.offset));
    }
    Milliohms first = 0;
    Milliohms last = kMaxMilliohms;
    BandCodeRequest request;
    std::vector<Milliohms> values;
    if (arguments.valuesFile) {
        values = ValuesInFile(*arguments.valuesFile);
    } else {
        const ESeries series = *SeriesNamed(arguments.series.value_or("E12"));
        values = StandardValues(series);
        request = PartRequest(series);
        first = kSeriesFirst;
        last = kSeriesLast;
    }
    if (arguments.from) {
        first = BoundValue("--from", *arguments.from);
    }
    if (arguments.to) {
        last = BoundValue("--to", *arguments.to);
    }
    if (arguments.bands) {
        request.bands = std::stoi(*arguments.bands);
    }
    std::erase_if(values, [&](Milliohms value) { return value < first || value > last; });
    if (values.empty()) {
        throw RefusedInput("No value to label between " + SpokenValue(first) + " and " +
                           SpokenValue(last) + ".");
    }
    std::ranges::stable_sort(values);
    std::vector<art::LabelContent> labels;
    labels.reserve(values.size());
    for (const Milliohms value : values) {
        labels.push_back(LabelOf(EncodeResistor(value, request)));
    }
    const auto application = StartTextPainting();
    try {
        art::WriteLabelSheets(QString::fromStdString(arguments.output), sheet, labels,
                              arguments.offset, art::BodyStyle::Neutral);
    } catch (const std::runtime_error& error) {
        throw PlatformError(error.what());
    }
}

}  // namespace

CommandInfo AddLabelsCommand(CLI::App& program, const CliContext& /*context*/) {
    auto arguments = std::make_shared<LabelsArguments>();
    CLI::App* command =
        program.add_subcommand("labels", "write a PDF of drawer labels, one per value");
    KeepLastOccurrence(
        command->add_option("--series", arguments->series, "the standard series (E12)")
            ->type_name("E3|E6|E12|E24|E48|E96|E192")
            ->check(OneOf({"E3", "E6", "E12", "E24", "E48", "E96", "E192"},
                          "E3, E6, E12, E24, E48, E96 or E192")));
    KeepLastOccurrence(
        command->add_option("--values", arguments->valuesFile, "a file of values, one a line")
            ->type_name("FILE"));
    KeepLastOccurrence(
        command->add_option("--from", arguments->from, "the smallest value")->type_name("VALUE"));
    KeepLastOccurrence(
        command->add_option("--to", arguments->to, "the largest value")->type_name("VALUE"));
    KeepLastOccurrence(command->add_option("--bands", arguments->bands, "4 or 5 bands")
                           ->type_name("4|5")
                           ->check(OneOf({"4", "5"}, "4 or 5")));
    KeepLastOccurrence(
        command->add_option("--sheet", arguments->sheet, "the label sheet")
            ->type_name("a4-3x7|a4-3x8|letter-3x10")
            ->check(OneOf({"a4-3x7", "a4-3x8", "letter-3x10"}, "a4-3x7, a4-3x8 or letter-3x10")));
    KeepLastOccurrence(command
                           ->add_option("--offset", arguments->offset,
                                        "labels of the first sheet already used (0)")
                           ->type_name("N"));
    KeepLastOccurrence(command->add_option("-o,--output", arguments->output, "the PDF to write")
                           ->type_name("FILE")
                           ->required());
    command->callback([arguments] { RunLabels(*arguments); });
    return {command, kUsage, kDetails};
}

}  // namespace zorvane
