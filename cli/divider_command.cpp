#include "divider_command.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <array>
#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "code_json.h"
#include "divider_search.h"
#include "json_output.h"
#include "letter_notation.h"
#include "network_parts.h"
#include "option_checks.h"
#include "refused_input.h"
#include "resistance_reading.h"
#include "usage_error.h"
#include "value_notation.h"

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
colour bands (4 bands for two significant figures, 5 bands for three).

Parts: the values of the series from 1 ohm to 10 megohm (default E24).
)";

constexpr Milliohms kDefaultImpedance = 10'000'000;
constexpr double kDefaultSpread = 2;

struct DividerArguments {
    std::optional<double> ratio;
    std::optional<double> vin;
    std::optional<double> vout;
    std::optional<std::string> series;
    std::optional<std::string> impedance;
    double spread = kDefaultSpread;
    bool json = false;
};

// What was asked: a ratio, or an output voltage from an input voltage.
struct DividerGoal {
    double ratio = 0;
    std::optional<double> vin;
};

[[nodiscard]] std::string NumberText(double value) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, 6);
    return {buffer.data(), result.ptr};
}

[[nodiscard]] DividerGoal GoalOf(const DividerArguments& arguments) {
    if (arguments.ratio) {
        if (!(*arguments.ratio > 0.0 && *arguments.ratio < 1.0)) {
            throw RefusedInput("The ratio must lie between 0 and 1, not " +
                               NumberText(*arguments.ratio) + ".");
        }
        return {*arguments.ratio, std::nullopt};
    }
    const double vin = *arguments.vin;
    const double vout = *arguments.vout;
    if (!(vin > 0.0 && vout > 0.0 && vout < vin)) {
        throw RefusedInput("The output voltage must lie between 0 V and the input voltage.");
    }
    return {vout / vin, vin};
}

[[nodiscard]] Milliohms ImpedanceOf(const DividerArguments& arguments) {
    if (!arguments.impedance) {
        return kDefaultImpedance;
    }
    const auto reading = ReadResistance(*arguments.impedance);
    if (!reading || !reading->exact || *reading->exact <= 0) {
        throw RefusedInput("The impedance must be a resistance above 0 ohm, not \"" +
                           *arguments.impedance + "\".");
    }
    return *reading->exact;
}

[[nodiscard]] QJsonObject LegJson(const Network& leg) {
    return QJsonObject{{"network", QString::fromStdString(NetworkText(leg))},
                       {"ohms", leg.Resistance() / 1000.0},
                       {"values", NetworkPartsJson(leg)}};
}

[[nodiscard]] QJsonValue DividerJson(const std::optional<Divider>& found, const DividerGoal& goal) {
    if (!found) {
        return QJsonValue::Null;
    }
    const Divider& divider = *found;
    QJsonObject json{{"r1", LegJson(divider.top)},
                     {"r2", LegJson(divider.bottom)},
                     {"ratio", divider.ratio},
                     {"error_percent", divider.relativeError * 100.0}};
    if (goal.vin) {
        json["vout"] = divider.ratio * *goal.vin;
    }
    return json;
}

[[nodiscard]] std::string SpreadText(const DividerAim& aim) {
    return "within a factor of " + NumberText(aim.spread) + " of " + SpokenValue(aim.impedance);
}

[[nodiscard]] std::string DividerLines(std::string_view heading,
                                       const std::optional<Divider>& found, const DividerAim& aim,
                                       const DividerGoal& goal) {
    if (!found) {
        return std::string(heading) + "\n  none keeps R1 + R2 " + SpreadText(aim) + "\n";
    }
    const Divider& divider = *found;
    const std::string reached = goal.vin ? "vout  " + NumberText(divider.ratio * *goal.vin) + " V"
                                         : "ratio " + NumberText(divider.ratio);
    return std::string(heading) + "\n  R1    " + NetworkText(divider.top) + "  " +
           NetworkPartsLine(divider.top) + "\n  R2    " + NetworkText(divider.bottom) + "  " +
           NetworkPartsLine(divider.bottom) + "\n  " + reached + "  " +
           SignedPercent(divider.relativeError) + "\n";
}

[[nodiscard]] double SpreadOf(const DividerArguments& arguments) {
    if (!(arguments.spread >= 1.0 && std::isfinite(arguments.spread))) {
        throw RefusedInput("The spread must be a finite factor of at least 1, not " +
                           NumberText(arguments.spread) + ".");
    }
    return arguments.spread;
}

void RunDivider(const DividerArguments& arguments, const CliContext& context) {
    const DividerGoal goal = GoalOf(arguments);
    const DividerAim aim{goal.ratio, ImpedanceOf(arguments), SpreadOf(arguments)};
    const ESeries series =
        arguments.series ? *SeriesNamed(UpperCase(*arguments.series)) : ESeries::E24;
    const Stock stock = Stock::OfSeries(series);
    const auto single = BestDivider(stock, aim, 1);
    const auto paired = BestDivider(stock, aim, 2);
    if (!paired) {
        throw RefusedInput("No divider of " + std::string(SeriesName(series)) +
                           " values keeps R1 + R2 " + SpreadText(aim) + ".");
    }
    if (arguments.json) {
        QJsonObject json{{"ratio", goal.ratio},
                         {"impedance_ohms", JsonOhms(aim.impedance)},
                         {"spread", aim.spread},
                         {"one_part_legs", DividerJson(single, goal)},
                         {"two_part_legs", DividerJson(paired, goal)}};
        if (goal.vin) {
            json["vin"] = *goal.vin;
        }
        PrintJson(context.out, json);
        return;
    }
    context.out << DividerLines("one part per leg:", single, aim, goal)
                << DividerLines("up to two parts per leg:", paired, aim, goal);
}

}  // namespace

CommandInfo AddDividerCommand(CLI::App& program, const CliContext& context) {
    auto arguments = std::make_shared<DividerArguments>();
    CLI::App* command =
        program.add_subcommand("divider", "find the voltage divider nearest a ratio or voltage");
    CLI::Option* ratio =
        command->add_option("--ratio", arguments->ratio, "the ratio VOUT / VIN wanted, 0 to 1")
            ->type_name("R");
    CLI::Option* vin =
        command->add_option("--vin", arguments->vin, "the input voltage")->type_name("V");
    CLI::Option* vout =
        command->add_option("--vout", arguments->vout, "the output voltage wanted")->type_name("V");
    for (CLI::Option* option : {ratio, vin, vout}) {
        KeepLastOccurrence(option);
    }
    KeepLastOccurrence(command
                           ->add_option("--series", arguments->series,
                                        "the parts: a series from 1 ohm to 10 megohm (default E24)")
                           ->type_name("E3|E6|E12|E24|E48|E96|E192")
                           ->check(OneOf({"E3", "E6", "E12", "E24", "E48", "E96", "E192"},
                                         "E3, E6, E12, E24, E48, E96 or E192", true)));
    KeepLastOccurrence(
        command->add_option("--impedance", arguments->impedance, "R1 + R2 wanted (default 10K)")
            ->type_name("OHMS"));
    KeepLastOccurrence(command
                           ->add_option("--spread", arguments->spread,
                                        "R1 + R2 stays within OHMS / F to OHMS * F (default 2)")
                           ->type_name("F"));
    command->add_flag("--json", arguments->json,
                      "print one JSON document: ratio, vin, impedance_ohms, spread, one_part_legs, "
                      "two_part_legs (r1, r2, ratio, vout, error_percent)");
    command->callback([arguments, &context] {
        // Checked here rather than by CLI11, whose notes on the options would break their help.
        if (arguments->ratio.has_value() == (arguments->vin || arguments->vout) ||
            arguments->vin.has_value() != arguments->vout.has_value()) {
            throw UsageError("divider needs --ratio, or --vin and --vout");
        }
        RunDivider(*arguments, context);
    });
    return {command, kUsage, kDetails};
}

}  // namespace zorvane
