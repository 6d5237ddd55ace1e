// The Combinations page while its target is retyped during four-part searches over E192
// (zorvane_stall_probe): the longest stall of the GUI thread's event loop, against 30 ms, and
// the time from the last keystroke to the rows of the last target, against
// `zorvane-cli --version` as a whole process, within the bound of the command's own search.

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

constexpr int kRuns = 5;
constexpr double kStallGoalMicros = 30'000;
constexpr double kRowsGoal = 8.0;
// A keystroke each 40 ms, a quick typist's pace.
constexpr const char* kKeyIntervalMs = "40";

void RetypedWhileSearching(benchmark::State& state, const std::filesystem::path& probe,
                           const std::filesystem::path& cli) {
    try {
        const ChildCommand retyping{
            probe, {kKeyIntervalMs}, {}, {{"QT_QPA_PLATFORM", "offscreen"}}};
        const ChildCommand version{cli, {"--version"}, {}, {}};
        std::vector<double> stalls;
        std::vector<double> rows;
        std::vector<double> versions;
        for (auto _ : state) {
            const ChildRun run = RunChild(retyping);
            std::istringstream numbers(run.output);
            double stall = 0;
            double latency = 0;
            if (!(numbers >> stall >> latency)) {
                state.SkipWithError("the probe printed no figures");
                return;
            }
            stalls.push_back(stall);
            rows.push_back(latency);
            versions.push_back(RunChild(version).seconds * 1e6);
            state.SetIterationTime(run.seconds);
        }
        const double worst = *std::max_element(stalls.begin(), stalls.end());
        AddRatioCounters(state, "stall", stalls,
                         std::vector<double>(stalls.size(), kStallGoalMicros), 0.0);
        AddRatioCounters(state, "worst", {worst}, {kStallGoalMicros}, 1.0);
        AddRatioCounters(state, "rows", rows, versions, 0.0);
        AddRatioCounters(state, "best", {*std::min_element(rows.begin(), rows.end())},
                         {*std::min_element(versions.begin(), versions.end())}, kRowsGoal);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

}  // namespace

void RegisterRetypeBenchmarks() {
    const auto probe = StallProbeProgram();
    const auto cli = CliProgram();
    if (!probe || !cli) {
        return;
    }
    benchmark::RegisterBenchmark("combine/page_E192_max4_retyped", RetypedWhileSearching, *probe,
                                 *cli)
        ->UseManualTime()
        ->Iterations(kRuns)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace zorvane::bench
