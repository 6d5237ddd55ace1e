/*
 * Adds the combine subcommand, which searches for the networks nearest a wanted value and prints
 * them as text lines or as one JSON document. CLI11 fills a CombineArguments and then calls
 * RunCombine, which checks the options against each other, reads the target, picks the stock and
 * passes both to BestCombinations. The series goes along to the output as well, because the bands
 * of a part depend on it; a stock list has none. Failures leave as exceptions for RunCommandLine
 * to turn into an exit status.
 */
#include "combine_command.h"

#include <QJsonArray>
#include <QJsonObject>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "code_json.h"
#include "combination_lines.h"
#include "combination_search.h"
#include "e_series.h"
#include "json_output.h"
#include "letter_notation.h"
#include "network_parts.h"
#include "network_texts.h"
#include "option_checks.h"
#include "outside_text.h"
#include "refused_input.h"
#include "stock_text.h"
#include "text_file.h"
#include "usage_error.h"
#include "value_argument.h"

namespace zorvane {

namespace {

constexpr std::string_view kUsage =
    "zorvane-cli combine TARGET [--series E3|E6|E12|E24|E48|E96|E192 | --stock FILE] "
    "[--max 1|2|3|4] [--json]";

constexpr std::string_view kDetails =
    R"(Finds, for each count of parts from 1 to --max (default 3), the series-parallel
network of exactly that many parts whose value comes nearest TARGET, searching
every arrangement: 2 for two parts, 4 for three, 10 for four. The listing ends
after the first count that meets TARGET exactly. Networks are judged on their
exact values, as fractions of milliohms; among networks exactly as near, the
one with the fewest distinct values wins, then the one whose largest part is
smallest.

TARGET is the letter notation ("4K99", "R47") or a number with an optional k, M
or G and an optional unit ("4.99k", "2.2 MΩ").

Parts: every value of the series from 1 ohm to 10 megohm (default E24), as many
of each as wanted; or with --stock the values listed in FILE, one a line in
any notation TARGET takes, "#" starting a comment, a value listed twice being
two parts at hand.

Each line gives the network ("+" series, "||" parallel), its value to the
milliohm, its error in percent of TARGET, and each value's colour bands: 4
bands at 5% for parts of E3 to E24, 5 bands at 1% for parts of E48 to E192,
and the bands the code command gives for a part of a stock list.

Errors are written to three significant figures in plain decimals ("+2.2%",
"-0.0125%", "+9,900%"), the last figure rounded from the exact error; "+0%"
only for a network that meets TARGET exactly, so an error far below any
tolerance still shows its sign and figures. With --json, values and errors
are numbers to fifteen significant figures, rounded from the exact values.
)";

struct CombineArguments {
    std::vector<std::string> targets;
    // Left empty when the option is not given, so that RunCombine can tell an explicit "--series
    // E24" next to --stock from the default, which PartSeries fills in.
    std::optional<std::string> series;
    std::optional<std::string> stock;
    // Kept as text because the option is checked against a list of words; RunCombine converts it.
    std::string max = "3";
    bool json = false;
};

[[nodiscard]] Stock StockFromFile(const std::string& file) {
    try {
        // Only errors in the text of the list are caught, to put the file's name in front and make
        // them a refused input. A file that cannot be read throws past this handler and ends with
        // another exit status.
        return ReadStockList(ReadTextFile(file));
    } catch (const StockTextError& error) {
        throw RefusedInput(Unquoted(file) + ": " + error.what());
    }
}

// The series the parts come from; nothing for a stock list.
[[nodiscard]] std::optional<ESeries> PartSeries(const CombineArguments& arguments) {
    if (arguments.stock) {
        return std::nullopt;
    }
    // The dereference relies on the check of --series against kSeriesChoices: a name added to
    // those choices must be known to SeriesNamed too.
    return *SeriesNamed(arguments.series.value_or("E24"));
}

[[nodiscard]] Stock ChosenStock(const CombineArguments& arguments) {
    if (arguments.stock) {
        return StockFromFile(*arguments.stock);
    }
    return Stock::OfSeries(*PartSeries(arguments));
}

[[nodiscard]] int PartCount(const Combination& combination) {
    // The size is narrowed because QJsonValue has no constructor for size_t; with --max at most 4
    // it fits easily.
    return static_cast<int>(combination.network.Parts().size());
}

[[nodiscard]] QJsonObject ResultJson(const Combination& combination,
                                     std::optional<ESeries> series) {
    // The resistance is an exact fraction of milliohms and is divided as a fraction, so JsonNumber
    // does the only rounding. 1k parallel to 2k is 2000000/3 milliohms, then 2000/3 ohms, written
    // as 666.666666666667.
    return QJsonObject{{"parts", PartCount(combination)},
                       {"network", JsonText(NetworkText(combination.network))},
                       {"ohms", JsonNumber(combination.resistance / kMilliohmsPerOhm)},
                       {"value", JsonText(ResistanceText(combination.resistance))},
                       {"error_percent", JsonPercent(combination.relativeError)},
                       {"values", NetworkPartsJson(combination.network, series)}};
}

void RunCombine(const CombineArguments& arguments, const CliContext& context) {
    // Checked here rather than by CLI11, whose note on the option would break its help line.
    if (arguments.series && arguments.stock) {
        // Without this check --stock would silently win, since PartSeries and ChosenStock both
        // look at it first.
        throw UsageError("--series and --stock exclude each other");
    }
    const Milliohms target = ReadValueArgument(arguments.targets, "combine", "TARGET");
    // Errors are shares of the target, so a target of zero would leave nothing to divide by. The
    // check also comes before the stock file is opened, so a bad TARGET is reported first.
    if (target <= 0) {
        throw RefusedInput(TargetNotAboveZeroText());
    }
    // Empty for a stock list, which tells the output code to choose each part's bands without a
    // series.
    const std::optional<ESeries> series = PartSeries(arguments);
    const std::vector<Combination> found =
        BestCombinations(ChosenStock(arguments), target, std::stoi(arguments.max));
    // When nothing is found, JSON still gives a document with an empty results array, while the
    // text output prints no line at all.
    if (arguments.json) {
        QJsonArray results;
        for (const auto& combination : found) {
            results.append(ResultJson(combination, series));
        }
        PrintJson(context.out, QJsonObject{{"ohms", JsonOhms(target)},
                                           {"value", JsonText(LetterNotation(target))},
                                           {"results", results}});
        return;
    }
    for (const auto& combination : found) {
        context.out << CombinationLine(combination, series) << '\n';
    }
}

}  // namespace

CommandInfo AddCombineCommand(CLI::App& program, const CliContext& context) {
    // Shared with the callback, because the options write into it during the later parse.
    auto arguments = std::make_shared<CombineArguments>();
    CLI::App* command = program.add_subcommand(
        "combine", "find the best series-parallel network of 1 to 4 parts for a value");
    command->add_option("TARGET", arguments->targets, "the value wanted, e.g. 4K99 or 4.99k")
        ->type_name("");
    CLI::Option* series =
        command
            ->add_option("--series", arguments->series,
                         "the parts: a series from 1 ohm to 10 megohm (default E24)")
            ->type_name("E3|E6|E12|E24|E48|E96|E192")
            ->transform(OneOf(kSeriesChoices));
    CLI::Option* stock =
        command->add_option("--stock", arguments->stock, "the parts: the values listed in FILE")
            ->type_name("FILE");
    KeepLastOccurrence(series);
    KeepLastOccurrence(stock);
    KeepLastOccurrence(command->add_option("--max", arguments->max, "up to 1, 2, 3 or 4 parts")
                           ->type_name("1|2|3|4")
                           ->transform(OneOf({"1", "2", "3", "4"})));
    command->add_flag("--json", arguments->json,
                      "print one JSON document: ohms, value, results (parts, network, ohms, "
                      "value, error_percent, values)");
    command->callback([arguments, &context] { RunCombine(*arguments, context); });
    // The last two texts become the lines for exit statuses 1 and 2 in the command's help, so they
    // must match what RunCombine throws. readsTemplates stays false, which keeps the template
    // section out of that help.
    return {command, kUsage, kDetails, "the stock list cannot be read",
            "TARGET cannot be read or is 0, or a line of the stock list is no value above 0"};
}

}  // namespace zorvane
