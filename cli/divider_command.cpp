#include "divider_command.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <array>
#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "code_json.h"
#include "divider_search.h"
#include "json_output.h"
#include "network_parts.h"
#include "network_texts.h"
#include "option_checks.h"
#include "refused_input.h"
#include "resistance_reading.h"
#include "usage_error.h"
#include "value_notation.h"

namespace zorvane {

namespace {

constexpr std::string_view kUsage =
    "zorvane-cli divider (--ratio R | --vin V --vout V) [--series E3|E6|E12|E24|E48|E96|E192] "
    "[--impedance OHMS] [--json]";

constexpr std::string_view kDetails =
    R"(Finds the voltage divider R1 (top, from the input) and R2 (bottom, to ground)
whose ratio R2 / (R1 + R2) comes nearest R, or nearest VOUT / VIN. Among dividers
equally near, the one whose R1 + R2 is nearest OHMS wins (default 10K). It gives
the best divider of one part per leg, then the best where either leg may be two
parts in series or in parallel, with the ratio or the output voltage reached,
its error in percent and each value's colour bands (4 bands at 5% for parts of
E3 to E24, 5 bands at 1% for parts of E48 to E192).

Parts: the values of the series from 1 ohm to 10 megohm (default E24).
)";

constexpr Milliohms kDefaultImpedance = 10'000'000;

struct DividerArguments {
    std::optional<double> ratio;
    std::optional<double> vin;
    std::optional<double> vout;
    std::optional<std::string> series;
    std::optional<std::string> impedance;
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

[[nodiscard]] QJsonObject LegJson(const Network& leg, ESeries series) {
    return QJsonObject{{"network", QString::fromStdString(NetworkText(leg))},
                       {"ohms", leg.Resistance() / 1000.0},
                       {"values", NetworkPartsJson(leg, series)}};
}

[[nodiscard]] QJsonObject DividerJson(const Divider& divider, const DividerGoal& goal,
                                      ESeries series) {
    QJsonObject json{{"r1", LegJson(divider.top, series)},
                     {"r2", LegJson(divider.bottom, series)},
                     {"ratio", divider.ratio},
                     {"error_percent", divider.relativeError * 100.0}};
    if (goal.vin) {
        json["vout"] = divider.ratio * *goal.vin;
    }
    return json;
}

[[nodiscard]] std::string DividerLines(std::string_view heading, const Divider& divider,
                                       const DividerGoal& goal, ESeries series) {
    const std::string reached = goal.vin ? "vout  " + NumberText(divider.ratio * *goal.vin) + " V"
                                         : "ratio " + NumberText(divider.ratio);
    return std::string(heading) + "\n  R1    " + NetworkText(divider.top) + "  " +
           NetworkPartsLine(divider.top, series) + "\n  R2    " + NetworkText(divider.bottom) +
           "  " + NetworkPartsLine(divider.bottom, series) + "\n  " + reached + "  " +
           SignedPercent(divider.relativeError) + "\n";
}

void RunDivider(const DividerArguments& arguments, const CliContext& context) {
    const DividerGoal goal = GoalOf(arguments);
    const Milliohms impedance = ImpedanceOf(arguments);
    const ESeries series =
        arguments.series ? *SeriesNamed(UpperCase(*arguments.series)) : ESeries::E24;
    const Stock stock = Stock::OfSeries(series);
    const auto single = BestDivider(stock, goal.ratio, impedance, 1);
    const auto paired = BestDivider(stock, goal.ratio, impedance, 2);
    if (arguments.json) {
        QJsonObject json{{"ratio", goal.ratio},
                         {"impedance_ohms", JsonOhms(impedance)},
                         {"one_part_legs", DividerJson(*single, goal, series)},
                         {"two_part_legs", DividerJson(*paired, goal, series)}};
        if (goal.vin) {
            json["vin"] = *goal.vin;
        }
        PrintJson(context.out, json);
        return;
    }
    context.out << DividerLines("one part per leg:", *single, goal, series)
                << DividerLines("up to two parts per leg:", *paired, goal, series);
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
    command->add_flag("--json", arguments->json,
                      "print one JSON document: ratio, vin, impedance_ohms, one_part_legs, "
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
