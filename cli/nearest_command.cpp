/*
 * Adds the nearest subcommand and answers it. When the command line is parsed, CLI11 fills a
 * shared argument struct and then runs the callback, which reads the value, looks up the standard
 * values around it and gives each one its error and bands. The results leave either as one JSON
 * document or as three text lines, both built from the same Neighbour records.
 */
#include "nearest_command.h"

#include <QJsonObject>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "band_code.h"
#include "code_json.h"
#include "code_texts.h"
#include "e_series.h"
#include "figure_texts.h"
#include "json_output.h"
#include "letter_notation.h"
#include "nearest_value.h"
#include "option_checks.h"
#include "part_code.h"
#include "value_argument.h"

namespace zorvane {

namespace {

constexpr std::string_view kUsage =
    "zorvane-cli nearest VALUE [--series E3|E6|E12|E24|E48|E96|E192] [--json]";

constexpr std::string_view kDetails =
    R"(Prints the standard value of an E series nearest to VALUE (by linear distance;
half way between two, the larger), then the standard values either side of
VALUE, below and above it, each with how far it lies from VALUE in percent and
its bands: the 4-band code for E3 to E24, the 5-band code for E48 to E192. The
series cover what their bands show: E3 to E24 from 0.01 ohm to 91 gigaohm, E48
to E192 from 0.1 ohm to 988 gigaohm. Default series: E24.

Errors are written to three significant figures in plain decimals, the last
figure rounded from the exact error ("-2.08%", "+113%"); "+0%" only for VALUE
itself. With --json they are numbers to fifteen significant figures.
)";

struct NearestArguments {
    // A list, so that a missing VALUE or a second one gets past the parser and reaches
    // ReadValueArgument.
    std::vector<std::string> values;
    std::string series = "E24";
    bool json = false;
};

struct Neighbour {
    Milliohms value;
    mpq_class errorShare;
    ResistorCode code;
};

// The error is a share of the value asked for, not of the standard one: for 4K8 in E24, 4K7 gives
// (4700 - 4800) / 4800, about -2.08%. The series also goes into the encoding request, as it
// decides between 4 and 5 bands.
[[nodiscard]] Neighbour Describe(Milliohms standard, Milliohms value, ESeries series) {
    return {standard, ErrorShare(standard, value), EncodeResistor(standard, PartRequest(series))};
}

// A missing neighbour becomes JSON null, so "below" and "above" stay in the document even when the
// series has nothing on that side.
[[nodiscard]] QJsonValue NeighbourJson(const std::optional<Neighbour>& neighbour) {
    if (!neighbour) {
        return QJsonValue();
    }
    return QJsonObject{{"ohms", JsonOhms(neighbour->value)},
                       {"value", JsonText(LetterNotation(neighbour->value))},
                       {"error_percent", JsonPercent(neighbour->errorShare)},
                       {"bands", BandWordsJson(neighbour->code.bands)}};
}

[[nodiscard]] std::string NeighbourLine(std::string_view label,
                                        const std::optional<Neighbour>& neighbour) {
    std::string line(label);
    if (!neighbour) {
        return line + " -\n";
    }
    return line + " " + LetterNotation(neighbour->value) + "  " +
           SignedPercentText(neighbour->errorShare) + "  " + BandWordsLine(neighbour->code.bands) +
           "\n";
}

void RunNearest(const NearestArguments& arguments, const CliContext& context) {
    const Milliohms value = ReadValueArgument(arguments.values, "nearest");
    // Dereferenced without a test: the --series validator lets through only names from
    // kSeriesChoices, in their listed spelling, and the default E24 is one of them.
    const ESeries series = *SeriesNamed(arguments.series);
    const NearestValue found = NearestStandardValue(value, series);
    const Neighbour nearest = Describe(found.nearest, value, series);
    std::optional<Neighbour> below;
    std::optional<Neighbour> above;
    if (found.below) {
        below = Describe(*found.below, value, series);
    }
    if (found.above) {
        above = Describe(*found.above, value, series);
    }
    if (arguments.json) {
        PrintJson(context.out, QJsonObject{{"ohms", JsonOhms(value)},
                                           {"value", JsonText(LetterNotation(value))},
                                           {"series", JsonText(SeriesName(series))},
                                           {"nearest", NeighbourJson(nearest)},
                                           {"below", NeighbourJson(below)},
                                           {"above", NeighbourJson(above)}});
        return;
    }
    const std::string name(SeriesName(series));
    // The labels are padded to seven characters after the series name, so the values line up under
    // each other.
    context.out << NeighbourLine(name + " nearest", nearest)
                << NeighbourLine(name + " below  ", below)
                << NeighbourLine(name + " above  ", above);
}

}  // namespace

// The options write into a struct that must outlive this function, since parsing starts after it
// returns; the callback's copy of the shared pointer keeps it alive. The context is held by
// reference only, so the caller must keep it until parsing is over.
CommandInfo AddNearestCommand(CLI::App& program, const CliContext& context) {
    auto arguments = std::make_shared<NearestArguments>();
    CLI::App* command =
        program.add_subcommand("nearest", "find the nearest standard value of an E series");
    command->add_option("VALUE", arguments->values, "the value, e.g. 4K8 or 4.8k")->type_name("");
    KeepLastOccurrence(command
                           ->add_option("--series", arguments->series,
                                        "E3, E6, E12, E24 (default), E48, E96 or E192")
                           ->type_name("E3|E6|E12|E24|E48|E96|E192")
                           ->transform(OneOf(kSeriesChoices)));
    command->add_flag("--json", arguments->json,
                      "print one JSON document: ohms, value, series, nearest, below, above");
    command->callback([arguments, &context] { RunNearest(*arguments, context); });
    return {command, kUsage, kDetails, "", "VALUE cannot be read, or is 0"};
}

}  // namespace zorvane
