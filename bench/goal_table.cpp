/*
 * Collects the ratio counters of finished benchmark runs as rows and prints them as a fixed-width
 * table. ReportRuns first hands the batch to the console reporter, then picks the runs that count
 * and looks up each known measure by its counter name prefix. PrintTable only reads the rows kept
 * in mRows, so it has to come after the runs were reported.
 */
#include "goal_table.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace zorvane::bench {

namespace {

// Counter name prefixes; a run's rows come out in this order, and counters under another prefix
// get no row.
constexpr std::array<std::string_view, 5> kMeasures = {"time", "best", "worst", "shown", "rss"};

// An absent counter reads as 0, which for the goal means that there is none.
[[nodiscard]] double CounterOr(const benchmark::UserCounters& counters, const std::string& name) {
    const auto found = counters.find(name);
    return found == counters.end() ? 0.0 : found->second.value;
}

[[nodiscard]] std::string Quantity(std::string_view measure, double value) {
    char text[32];
    // KiB become MiB here; the other measures are in microseconds, so 2500 prints as 2.500 ms.
    if (measure == "rss") {
        std::snprintf(text, sizeof text, "%.1f MiB", value / 1024);
    } else if (value >= 1e6) {
        std::snprintf(text, sizeof text, "%.3f s", value / 1e6);
    } else if (value >= 1e3) {
        std::snprintf(text, sizeof text, "%.3f ms", value / 1e3);
    } else {
        std::snprintf(text, sizeof text, "%.3f us", value);
    }
    return text;
}

}  // namespace

void GoalTable::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // Without repetitions the iteration run itself is taken. With them, the single runs are
        // passed over and only the median aggregate counts, so that a benchmark does not get a row
        // per repetition.
        const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (run.error_occurred || !(single || median)) {
            continue;
        }
        for (const std::string_view measure : kMeasures) {
            const std::string prefix(measure);
            if (run.counters.find(prefix + "_ratio") == run.counters.end()) {
                continue;
            }
            mRows.push_back({run.run_name.function_name, prefix,
                             CounterOr(run.counters, prefix + "_subject"),
                             CounterOr(run.counters, prefix + "_reference"),
                             CounterOr(run.counters, prefix + "_ratio"),
                             CounterOr(run.counters, prefix + "_ratio_p25"),
                             CounterOr(run.counters, prefix + "_ratio_p75"),
                             CounterOr(run.counters, prefix + "_goal")});
        }
    }
}

void GoalTable::PrintTable(std::ostream& out) const {
    if (mRows.empty()) {
        return;
    }
    char line[256];
    std::snprintf(line, sizeof line, "\n%-30s %-5s %14s %14s %8s %17s %6s  %s\n", "benchmark",
                  "what", "subject", "reference", "ratio", "ratio p25..p75", "goal", "verdict");
    out << line;
    for (const Row& row : mRows) {
        // std::to_string writes six decimals, so the first four characters turn 2.000000 into
        // 2.00.
        const std::string goal = row.goal > 0 ? std::to_string(row.goal).substr(0, 4) : "-";
        const char* verdict = row.goal <= 0 ? "" : (row.ratio <= row.goal ? "met" : "MISSED");
        std::snprintf(line, sizeof line, "%-30s %-5s %14s %14s %8.3f %8.3f..%-7.3f %6s  %s\n",
                      row.benchmark.c_str(), row.measure.c_str(),
                      Quantity(row.measure, row.subject).c_str(),
                      Quantity(row.measure, row.reference).c_str(), row.ratio, row.ratioLow,
                      row.ratioHigh, goal.c_str(), verdict);
        out << line;
    }
}

}  // namespace zorvane::bench
