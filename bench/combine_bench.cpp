// The best networks of one to four parts over a whole E series, as a whole process per target,
// against `zorvane-cli --version`: the least any answer from the program costs. The subject is
// that floor followed by zorvane_combine_probe, the search's own work in a process of its own,
// so the figure is an upper bound on one run of the command (two process starts, not one).

#include <array>
#include <string>
#include <vector>

#include "bench_paths.h"
#include "bench_suites.h"
#include "child_process.h"
#include "paired_timing.h"

namespace zorvane::bench {

namespace {

constexpr double kAnswerGoal = 10;
constexpr int kPairs = 24;

// Targets across the range with digits no series value has, so that few are met before four
// parts: 1.537 ohm to 8.765432 megohm, in milliohms.
constexpr std::array<const char*, 8> kTargets = {
    "1537", "12345", "271828", "3141593", "33333333", "123457000", "2718282000", "8765432000"};

void CombineAgainstVersion(benchmark::State& state, const std::filesystem::path& cli,
                           const std::filesystem::path& probe, const std::string& series,
                           double goal) {
    try {
        const ChildCommand version{cli, {"--version"}, {}, {}};
        std::vector<ChildCommand> searches;
        for (const char* target : kTargets) {
            searches.push_back({probe, {series, "4", target}, {}, {}});
        }
        (void)RunChild(version);
        (void)RunChild(searches.front());
        std::vector<double> searchPeakKib;
        std::vector<double> floorPeakKib;
        std::size_t next = 0;
        PairedOptions options;
        options.goal = goal;
        options.minSideSeconds = 0;
        options.warmUp = false;
        RunPaired(
            state,
            [&] {
                (void)RunChild(version);
                const ChildRun search = RunChild(searches[next++ % searches.size()]);
                searchPeakKib.push_back(static_cast<double>(search.peakKib));
            },
            [&] { floorPeakKib.push_back(static_cast<double>(RunChild(version).peakKib)); },
            options);
        AddRatioCounters(state, "rss", searchPeakKib, floorPeakKib, 0.0);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

}  // namespace

void RegisterCombineBenchmarks() {
    const auto cli = CliProgram();
    const auto probe = CombineProbeProgram();
    if (!cli || !probe) {
        return;
    }
    struct SeriesCase {
        std::string series;
        double goal;
    };
    for (const SeriesCase& c : {SeriesCase{"E96", kAnswerGoal}, SeriesCase{"E192", 0.0}}) {
        benchmark::RegisterBenchmark(("combine/" + c.series + "_max4_vs_version").c_str(),
                                     CombineAgainstVersion, *cli, *probe, c.series, c.goal)
            ->UseManualTime()
            ->Iterations(kPairs)
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace zorvane::bench
