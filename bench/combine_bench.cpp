// The best networks of one to four parts over a whole E series for a target no smaller network
// meets, so that the whole four-part search runs: `zorvane-cli combine` as a whole process,
// against `zorvane-cli --version`, the least any answer from the program costs. The goal is on
// the best run of each side ("best"); the median of the pairs' ratios is shown beside it.
//
// Then how soon a search stops once asked (zorvane_stop_probe): the four-part search over E192 on
// a worker thread, asked to stop at moments spread over its whole course; the goal is on the
// slowest stop ("worst"), against 20 ms.

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "bench_paths.h"
#include "bench_suites.h"
#include "child_process.h"
#include "paired_timing.h"

namespace zorvane::bench {

namespace {

constexpr int kPairs = 15;
constexpr int kStops = 40;
constexpr const char* kTarget = "1234.567";
constexpr long long kTargetMilliohms = 1234567;
constexpr double kStopGoalSeconds = 0.020;

void CombineAgainstVersion(benchmark::State& state, const std::filesystem::path& cli,
                           const std::string& series, double goal) {
    try {
        const ChildCommand version{cli, {"--version"}, {}, {}};
        const ChildCommand combine{
            cli, {"combine", kTarget, "--series", series, "--max", "4"}, {}, {}};
        (void)RunChild(version);
        (void)RunChild(combine);
        std::vector<double> combineMicros;
        std::vector<double> versionMicros;
        std::vector<double> combinePeakKib;
        std::vector<double> versionPeakKib;
        bool combineFirst = true;
        for (auto _ : state) {
            const auto runCombine = [&] {
                const ChildRun run = RunChild(combine);
                combineMicros.push_back(run.seconds * 1e6);
                combinePeakKib.push_back(static_cast<double>(run.peakKib));
            };
            const auto runVersion = [&] {
                const ChildRun run = RunChild(version);
                versionMicros.push_back(run.seconds * 1e6);
                versionPeakKib.push_back(static_cast<double>(run.peakKib));
            };
            if (combineFirst) {
                runCombine();
                runVersion();
            } else {
                runVersion();
                runCombine();
            }
            combineFirst = !combineFirst;
            state.SetIterationTime(combineMicros.back() / 1e6);
        }
        AddRatioCounters(state, "time", combineMicros, versionMicros, 0.0);
        const double best = *std::min_element(combineMicros.begin(), combineMicros.end());
        const double floor = *std::min_element(versionMicros.begin(), versionMicros.end());
        AddRatioCounters(state, "best", {best}, {floor}, goal);
        AddRatioCounters(state, "rss", combinePeakKib, versionPeakKib, 0.0);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

void StopWithinGoal(benchmark::State& state, const std::filesystem::path& probe) {
    try {
        const ChildCommand stops{
            probe, {"E192", std::to_string(kTargetMilliohms), std::to_string(kStops)}, {}, {}};
        std::vector<double> latencies;
        for (auto _ : state) {
            const ChildRun run = RunChild(stops);
            std::istringstream lines(run.output);
            for (double micros = 0; lines >> micros;) {
                latencies.push_back(micros);
            }
            state.SetIterationTime(run.seconds);
        }
        if (latencies.empty()) {
            state.SkipWithError("every search finished before it was asked to stop");
            return;
        }
        const std::vector<double> goals(latencies.size(), kStopGoalSeconds * 1e6);
        AddRatioCounters(state, "time", latencies, goals, 0.0);
        const double worst = *std::max_element(latencies.begin(), latencies.end());
        AddRatioCounters(state, "worst", {worst}, {goals.front()}, 1.0);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

}  // namespace

void RegisterCombineBenchmarks() {
    benchmark::RegisterBenchmark("combine/E192_max4_stop_vs_20ms", StopWithinGoal,
                                 StopProbeProgram())
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    const auto cli = CliProgram();
    if (!cli) {
        return;
    }
    struct SeriesCase {
        std::string series;
        double goal;
    };
    for (const SeriesCase& c : {SeriesCase{"E96", 3.0}, SeriesCase{"E192", 8.0}}) {
        benchmark::RegisterBenchmark(("combine/" + c.series + "_max4_vs_version").c_str(),
                                     CombineAgainstVersion, *cli, c.series, c.goal)
            ->UseManualTime()
            ->Iterations(kPairs)
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace zorvane::bench
