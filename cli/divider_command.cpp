/*
 * Finds the resistor divider nearest a wanted ratio or output voltage and prints it as text or
 * JSON. The parser fills one arguments struct; the callback turns it into a goal and an aim in
 * exact arithmetic, then searches the same stock twice, with one part per leg and with up to two.
 * An input voltage in the goal adds volts and power to the results; without one the text gives the
 * ratio, and JSON has nulls in their place. The options are checked before the search, and both
 * searches end before anything is printed.
 */
#include "divider_command.h"

#include <QJsonArray>
#include <QJsonObject>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "code_json.h"
#include "divider_power.h"
#include "divider_search.h"
#include "divider_texts.h"
#include "e_series.h"
#include "exact_decimal.h"
#include "exact_value.h"
#include "figure_texts.h"
#include "json_output.h"
#include "letter_notation.h"
#include "network_parts.h"
#include "network_texts.h"
#include "number_grammar.h"
#include "option_checks.h"
#include "outside_text.h"
#include "refused_input.h"
#include "resistance_reading.h"
#include "usage_error.h"

namespace zorvane {

namespace {

constexpr std::string_view kUsage =
    "zorvane-cli divider (--ratio R | --vin V --vout V) [--series E3|E6|E12|E24|E48|E96|E192] "
    "[--impedance OHMS] [--spread F] [--json]";

constexpr std::string_view kDetails =
    R"(Finds the voltage divider R1 (top, from the input) and R2 (bottom, to ground)
whose ratio R2 / (R1 + R2) comes nearest R, or nearest VOUT / VIN, among those
whose R1 + R2 lies within a factor F of OHMS: with the defaults, F = 2 and
OHMS = 10K, from 5K to 20K. Among dividers equally near, the one of fewer parts
wins, then the one whose R1 + R2 is nearest OHMS. It gives the best divider of
one part per leg, then the best of up to two parts per leg, in series or in
parallel, the larger of two parts at most 100 times the smaller; each with the
ratio or the output voltage reached, its error in percent and each value's
colour bands (4 bands at 5% for parts of E3 to E24, 5 bands at 1% for parts of
E48 to E192).

--ratio and --vin/--vout exclude each other. Parts: the values of the series
from 1 ohm to 10 megohm (default E24). R, VIN, VOUT and F are taken exactly as
typed: 3.3 V from 5 V is a ratio of 0.66, not its nearest double.

Errors are written to three significant figures in plain decimals, the last
figure rounded from the exact error; "+0%" only for a divider that meets the
ratio exactly. The ratio or output voltage reached has six significant figures.

Power: with --vin, each part's dissipation, I squared times R with the current
VIN / (R1 + R2) through both legs (V squared over R for each of two parts side
by side), and the smallest common rating that carries it with a margin of two:
0.125, 0.25, 0.5, 1, 2, 3 or 5 W, or "more than 5 W" (rating_watts null in
JSON) when even 5 W does not. One warning line ends the text when a part needs
more than the usual 0.25 W resistor. The search does not weigh power.
)";

// In milliohms: 10,000,000 / 1000 is 10,000 ohm, the 10K of the help text.
constexpr Milliohms kDefaultImpedance = 10'000'000;
constexpr int kDefaultSpread = 2;

// An empty optional means the option was not given, which is how GoalOf, ImpedanceOf and SpreadOf
// choose between defaults, errors and values. The numbers stay as text so that they can later be
// read exactly and not only as doubles.
struct DividerArguments {
    std::optional<std::string> ratio;
    std::optional<std::string> vin;
    std::optional<std::string> vout;
    std::string series = "E24";
    std::optional<std::string> impedance;
    std::optional<std::string> spread;
    bool json = false;
};

// What was asked: a ratio, or an output voltage from an input voltage, each exact as typed.
struct DividerGoal {
    ExactValue ratio;
    // Set together with vout or not at all; the functions below test vin alone to learn whether
    // volts and power can be given.
    std::optional<ExactValue> vin;
    std::optional<ExactValue> vout;
};

// A number its option's check has let through.
[[nodiscard]] double Number(const std::string& text) {
    return ReadNumber(text).value;
}

// The same number exactly as typed.
[[nodiscard]] ExactValue ExactNumber(const std::string& text) {
    // Built from the decimal the grammar read, not from the double: "3.3" becomes 33/10, which no
    // double can hold.
    return ExactDecimal(ReadNumber(text).decimal);
}

// Gives a goal whose ratio lies strictly between 0 and 1, or throws UsageError. The tests run from
// which options are present to what they hold, because the later ones dereference optionals that
// the earlier ones have shown to be set.
[[nodiscard]] DividerGoal GoalOf(const DividerArguments& arguments) {
    // Checked here rather than by CLI11, whose notes on the options would break their help.
    if (arguments.ratio && (arguments.vin || arguments.vout)) {
        throw UsageError("--ratio and --vin/--vout exclude each other");
    }
    // A lone --vin or a lone --vout ends here too. Past this point either the ratio is set or both
    // voltages are.
    if (!arguments.ratio && (!arguments.vin || !arguments.vout)) {
        throw UsageError("divider needs --ratio, or --vin and --vout");
    }
    // The doubles are checked: a double rounds the way its exact value lies, so the exact
    // values keep to the same bounds.
    if (arguments.ratio) {
        const double ratio = Number(*arguments.ratio);
        // Written as a negated range so that a NaN, for which both comparisons are false, is
        // refused as well.
        if (!(ratio > 0.0 && ratio < 1.0)) {
            throw UsageError("--ratio takes a number between 0 and 1, not " +
                             ShortNumberText(ratio));
        }
        return {ExactNumber(*arguments.ratio), std::nullopt, std::nullopt};
    }
    const double vin = Number(*arguments.vin);
    const double vout = Number(*arguments.vout);
    if (!(vin > 0.0)) {
        throw UsageError("--vin takes a voltage above 0, not " + ShortNumberText(vin));
    }
    // An output equal to the input is refused, since its ratio would be 1 and leave nothing for
    // R1. This needs vin already known to be above 0.
    if (!(vout > 0.0 && vout < vin)) {
        throw UsageError("--vout takes a voltage between 0 and --vin, not " +
                         ShortNumberText(vout));
    }
    // The search narrows its field with the ratio's double before it judges exactly.
    if (!(vout / vin > 0.0)) {
        // Two positive doubles can still have a quotient of 0: 1e-200 / 1e200 is far below the
        // smallest double. An infinite vin ends here as well, since a finite vout divided by it
        // gives 0.
        throw UsageError("--vout is too small a part of --vin for a divider: " +
                         ShortNumberText(vout) + " of " + ShortNumberText(vin));
    }
    const ExactValue exactVin = ExactNumber(*arguments.vin);
    const ExactValue exactVout = ExactNumber(*arguments.vout);
    // The division is exact too: 33/10 over 5 is 33/50, with no rounding between the typed
    // voltages and the ratio searched for.
    return {exactVout / exactVin, exactVin, exactVout};
}

// The option has no check of its own in the parser, so its text is first judged here. A failure is
// RefusedInput, not UsageError, in line with the refusal text that AddDividerCommand returns for
// this case.
[[nodiscard]] Milliohms ImpedanceOf(const DividerArguments& arguments) {
    if (!arguments.impedance) {
        return kDefaultImpedance;
    }
    const auto reading = ReadResistance(*arguments.impedance);
    // Three cases are refused: text that is no resistance, a reading without an exact milliohm
    // value, and zero or less. The order matters, as each test dereferences what the one before it
    // found present.
    if (!reading || !reading->exact || *reading->exact <= 0) {
        throw RefusedInput("The impedance must be a resistance above 0 ohm, not " +
                           Quoted(*arguments.impedance) + ".");
    }
    return *reading->exact;
}

[[nodiscard]] ExactValue SpreadOf(const DividerArguments& arguments) {
    if (!arguments.spread) {
        return kDefaultSpread;
    }
    const double spread = Number(*arguments.spread);
    // The first test already refuses a NaN, but infinity passes it and needs the second. A factor
    // of exactly 1 is allowed and leaves R1 + R2 no room: it must equal the impedance.
    if (!(spread >= 1.0 && std::isfinite(spread))) {
        throw UsageError("--spread takes a factor of at least 1, not " + ShortNumberText(spread));
    }
    return ExactNumber(*arguments.spread);
}

[[nodiscard]] QJsonValue JsonOrNullNumber(const std::optional<ExactValue>& value) {
    // An absent value becomes an explicit null, so the document has the same keys whether or not
    // voltages were given.
    return value ? QJsonValue(JsonNumber(*value)) : QJsonValue(QJsonValue::Null);
}

// The parts of a leg as NetworkPartsJson gives them, each with what it dissipates and the
// rating it needs (both null without an input voltage).
[[nodiscard]] QJsonArray LegPartsJson(const Network& leg, ESeries series,
                                      const std::optional<std::vector<PartPower>>& power) {
    // Parts and powers are paired by position alone. When power is given it must hold one entry
    // for each part, in the order in which NetworkPartsJson lists them.
    QJsonArray parts = NetworkPartsJson(leg, series);
    for (qsizetype at = 0; at < parts.size(); ++at) {
        // toObject gives a copy, so the changed part has to be stored back into the array at the
        // end of the pass.
        QJsonObject part = parts[at].toObject();
        const PartPower* partPower = power ? &(*power)[static_cast<std::size_t>(at)] : nullptr;
        part["power_watts"] =
            partPower ? QJsonValue(JsonNumber(partPower->watts)) : QJsonValue(QJsonValue::Null);
        // Null in two cases: no input voltage was given, or the power is known but no listed
        // rating carries it. In the second case power_watts still has its number.
        part["rating_watts"] = partPower && partPower->rating
                                   ? QJsonValue(JsonNumber(*partPower->rating))
                                   : QJsonValue(QJsonValue::Null);
        parts[at] = part;
    }
    return parts;
}

[[nodiscard]] QJsonObject LegJson(const Network& leg, ESeries series,
                                  const std::optional<std::vector<PartPower>>& power) {
    // Exact milliohms, divided exactly for the "ohms" key: 4,700,000 becomes 4700. The "value"
    // text is made from the same undivided figure.
    const ExactValue milliohms = ExactResistance(leg);
    return QJsonObject{{"network", JsonText(NetworkText(leg))},
                       {"ohms", JsonNumber(milliohms / kMilliohmsPerOhm)},
                       {"value", JsonText(ResistanceText(milliohms))},
                       {"values", LegPartsJson(leg, series, power)}};
}

// The output voltage a divider gives, when an input voltage was given.
[[nodiscard]] std::optional<ExactValue> VoutOf(const Divider& divider, const DividerGoal& goal) {
    // The voltage reached, not the one asked for: 1K over 2K has a ratio of 2/3, so 5 V in gives
    // 10/3 V whatever --vout said.
    return goal.vin ? std::optional<ExactValue>(divider.ratio * *goal.vin) : std::nullopt;
}

// What the parts of a divider dissipate, when an input voltage was given.
[[nodiscard]] std::optional<DividerPower> PowerFor(const Divider& divider,
                                                   const DividerGoal& goal) {
    return goal.vin ? std::optional(PowerOf(divider, *goal.vin)) : std::nullopt;
}

// Gives null when the search found nothing. In practice that is the one-part search, because
// RunDivider throws before it gets here if the two-part search is empty.
[[nodiscard]] QJsonValue DividerJson(const std::optional<Divider>& found, const DividerGoal& goal,
                                     ESeries series) {
    if (!found) {
        return QJsonValue(QJsonValue::Null);
    }
    const Divider& divider = *found;
    const auto power = PowerFor(divider, goal);
    return QJsonObject{
        {"r1", LegJson(divider.top, series, power ? std::optional(power->top) : std::nullopt)},
        {"r2",
         LegJson(divider.bottom, series, power ? std::optional(power->bottom) : std::nullopt)},
        {"ratio", JsonNumber(divider.ratio)},
        {"vout", JsonOrNullNumber(VoutOf(divider, goal))},
        {"error_percent", JsonPercent(divider.relativeError)}};
}

// Gives whole lines, each ending in a line feed, so that RunDivider can write the two blocks one
// after the other.
[[nodiscard]] std::string DividerLines(std::string_view heading,
                                       const std::optional<Divider>& found, const DividerAim& aim,
                                       const DividerGoal& goal, ESeries series) {
    // A missing divider still gets its heading and a line with the reason, so the text has both
    // blocks even when only paired legs can meet the spread.
    if (!found) {
        return std::string(heading) + "\n  none keeps R1 + R2 " + SpreadText(aim) + "\n";
    }
    const Divider& divider = *found;
    const auto vout = VoutOf(divider, goal);
    // With an input voltage the volts reached take the place of the ratio; the error after them is
    // the divider's relative error either way.
    const std::string reached =
        vout ? "vout  " + ReachedText(*vout) + " V" : "ratio " + ReachedText(divider.ratio);
    std::string lines = std::string(heading) + "\n  R1    " + NetworkText(divider.top) + "  " +
                        NetworkPartsLine(divider.top, series) + "\n  R2    " +
                        NetworkText(divider.bottom) + "  " +
                        NetworkPartsLine(divider.bottom, series) + "\n  " + reached + "  " +
                        SignedPercentText(divider.relativeError) + "\n";
    if (const auto power = PowerFor(divider, goal)) {
        lines += "  power R1  " + LegPowerText(power->top) + "\n  power R2  " +
                 LegPowerText(power->bottom) + "\n";
    }
    return lines;
}

// Goes from arguments to goal, aim, stock and results, and only then to output. An error thrown on
// the way therefore leaves nothing on the output stream.
void RunDivider(const DividerArguments& arguments, const CliContext& context) {
    const DividerGoal goal = GoalOf(arguments);
    // Braces evaluate their items from left to right, so with several bad options the goal is
    // reported first, then the impedance, then the spread.
    const DividerAim aim{goal.ratio, ImpedanceOf(arguments), SpreadOf(arguments)};
    // The dereference relies on the option's OneOf check, which lets through only names from
    // kSeriesChoices. The default "E24" is not put through that check, so it must itself remain a
    // name SeriesNamed knows.
    const ESeries series = *SeriesNamed(arguments.series);
    const Stock stock = Stock::OfSeries(series);
    const auto single = BestDivider(stock, aim, 1);
    const auto paired = BestDivider(stock, aim, 2);
    // Testing this one result is enough: legs of up to two parts include legs of one, so when it
    // is empty the one-part search found nothing either. An empty one-part result alone is no
    // error.
    if (!paired) {
        throw RefusedInput(NoDividerSentence(series, aim));
    }
    if (arguments.json) {
        PrintJson(context.out,
                  QJsonObject{{"ratio", JsonNumber(goal.ratio)},
                              {"vin", JsonOrNullNumber(goal.vin)},
                              {"vout", JsonOrNullNumber(goal.vout)},
                              {"impedance",
                               QJsonObject{{"ohms", JsonOhms(aim.impedance)},
                                           {"value", JsonText(LetterNotation(aim.impedance))}}},
                              {"spread", JsonNumber(aim.spread)},
                              {"one_part_legs", DividerJson(single, goal, series)},
                              {"two_part_legs", DividerJson(paired, goal, series)}});
        return;
    }
    context.out << DividerLines("one part per leg:", single, aim, goal, series)
                << DividerLines("up to two parts per leg:", paired, aim, goal, series);
    // One call covers both dividers, so at most one warning follows the two blocks. It belongs to
    // the text form only; the JSON branch has returned by now and gives the ratings with each
    // part.
    if (const auto warning = goal.vin ? PowerWarning({single, paired}, *goal.vin) : std::nullopt) {
        context.out << *warning << '\n';
    }
}

}  // namespace

CommandInfo AddDividerCommand(CLI::App& program, const CliContext& context) {
    // Shared with the callback, which runs during parsing, after this function has returned; the
    // options store their values in the same struct. The context is held by reference and must
    // last as long.
    auto arguments = std::make_shared<DividerArguments>();
    CLI::App* command =
        program.add_subcommand("divider", "find the voltage divider nearest a ratio or voltage");
    CLI::Option* ratio =
        command->add_option("--ratio", arguments->ratio, "the ratio VOUT / VIN wanted, 0 to 1")
            ->type_name("R")
            ->check(DecimalNumber("0.5"));
    CLI::Option* vin =
        command->add_option("--vin", arguments->vin, "the input voltage; gives each part's power")
            ->type_name("V")
            ->check(DecimalNumber("5"));
    CLI::Option* vout = command->add_option("--vout", arguments->vout, "the output voltage wanted")
                            ->type_name("V")
                            ->check(DecimalNumber("3.3"));
    for (CLI::Option* option : {ratio, vin, vout}) {
        KeepLastOccurrence(option);
    }
    KeepLastOccurrence(command
                           ->add_option("--series", arguments->series,
                                        "the parts: a series from 1 ohm to 10 megohm (default E24)")
                           ->type_name("E3|E6|E12|E24|E48|E96|E192")
                           ->transform(OneOf(kSeriesChoices)));
    // Has no DecimalNumber check, unlike the other numeric options, because it takes resistance
    // notation such as 10K. ImpedanceOf judges the text.
    KeepLastOccurrence(
        command->add_option("--impedance", arguments->impedance, "R1 + R2 wanted (default 10K)")
            ->type_name("OHMS"));
    KeepLastOccurrence(command
                           ->add_option("--spread", arguments->spread,
                                        "R1 + R2 stays within OHMS / F to OHMS * F (default 2)")
                           ->type_name("F")
                           ->check(DecimalNumber("2")));
    command->add_flag(
        "--json", arguments->json,
        "print one JSON document: ratio, vin, vout, impedance, spread, one_part_legs, "
        "two_part_legs (r1, r2 with each part's power_watts and rating_watts, ratio, vout, "
        "error_percent)");
    command->callback([arguments, &context] { RunDivider(*arguments, context); });
    // The empty text stands where the draw and labels commands describe a file failure; this
    // command opens no file for its input or its result.
    return {command, kUsage, kDetails, "",
            "--impedance is no resistance above 0, or no divider of the series keeps within "
            "the spread"};
}

}  // namespace zorvane
