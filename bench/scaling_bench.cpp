// zorvane-cli's batch for the larger E series against its E24 batch, both in the 5-band code:
// the time per written file should stay flat as the series grows.

#include <array>
#include <string>

#include "bench_paths.h"
#include "bench_suites.h"
#include "child_process.h"
#include "paired_timing.h"

namespace zorvane::bench {

namespace {

constexpr double kFlatGoal = 1.2;
constexpr int kPairs = 5;
constexpr std::array<const char*, 3> kLargerSeries = {"E48", "E96", "E192"};

[[nodiscard]] ChildCommand CliBatch(const std::filesystem::path& cli, const std::string& series,
                                    const std::filesystem::path& folder) {
    return {cli,
            {"batch", "--series", series, "--bands", "5", "--templates", TemplateFolder().string(),
             "--dir", folder.string()},
            {},
            {}};
}

[[nodiscard]] double PicturesIn(const std::filesystem::path& folder) {
    double count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        count += entry.path().extension() == ".bmp" ? 1 : 0;
    }
    return count;
}

void SeriesAgainstE24(benchmark::State& state, const std::filesystem::path& cli,
                      const std::string& series) {
    try {
        const ChildCommand larger = CliBatch(cli, series, FreshScratchFolder("cli-" + series));
        const ChildCommand e24 = CliBatch(cli, "E24", FreshScratchFolder("cli-E24"));
        // The first runs make the files, which every timed run then replaces, as a batch over a
        // folder of earlier pictures does.
        (void)RunChild(larger);
        (void)RunChild(e24);
        PairedOptions options;
        options.goal = kFlatGoal;
        options.minSideSeconds = 0;
        options.warmUp = false;
        options.subjectUnits = PicturesIn(larger.arguments.back());
        options.referenceUnits = PicturesIn(e24.arguments.back());
        RunPaired(
            state, [&] { (void)RunChild(larger); }, [&] { (void)RunChild(e24); }, options);
        state.counters["files"] = options.subjectUnits;
        state.counters["e24_files"] = options.referenceUnits;
        std::filesystem::remove_all(larger.arguments.back());
        std::filesystem::remove_all(e24.arguments.back());
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

}  // namespace

void RegisterScalingBenchmarks() {
    const auto cli = CliProgram();
    if (!cli) {
        return;
    }
    for (const char* series : kLargerSeries) {
        benchmark::RegisterBenchmark(
            (std::string("scaling/") + series + "_vs_E24_per_file").c_str(), SeriesAgainstE24, *cli,
            std::string(series))
            ->UseManualTime()
            ->Iterations(kPairs)
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace zorvane::bench
