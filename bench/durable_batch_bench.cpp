// The batches against the plainest way to put the same files on the disk durably: `cp -r` of
// them into a folder of earlier copies, then one `sync -f` of that folder's file system, both as
// processes. A batch makes its pictures durable together, so it should come close.

#include <array>
#include <filesystem>
#include <string>

#include "bench_paths.h"
#include "bench_suites.h"
#include "child_process.h"
#include "drawing_logic.h"
#include "e24_values.h"
#include "paired_timing.h"

namespace zorvane::bench {

namespace {

constexpr double kWindowGoal = 1.5;
constexpr double kCommandLineGoal = 1.3;
constexpr int kPairs = 7;
const std::filesystem::path kCopy = "/usr/bin/cp";
const std::filesystem::path kSync = "/usr/bin/sync";

// Copies every file of `from` over the earlier copies in `to` and makes them durable.
void CopyAndSync(const std::filesystem::path& from, const std::filesystem::path& to) {
    (void)RunChild({kCopy, {"-r", (from / ".").string(), to.string()}, {}, {}});
    (void)RunChild({kSync, {"-f", to.string()}, {}, {}});
}

[[nodiscard]] bool HoldsPictures(const std::filesystem::path& folder, std::size_t count) {
    std::size_t found = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        found += entry.path().extension() == ".bmp" ? 1 : 0;
    }
    return found == count;
}

void CliE192AgainstCopy(benchmark::State& state, const std::filesystem::path& cli) {
    try {
        const std::filesystem::path pictures = FreshScratchFolder("durable-cli");
        const std::filesystem::path copies = FreshScratchFolder("durable-cli-copies");
        const ChildCommand batch{cli,
                                 {"batch", "--series", "E192", "--bands", "5", "--templates",
                                  TemplateFolder().string(), "--dir", pictures.string()},
                                 {},
                                 {}};
        // The warm-up runs make the files that every timed run then replaces.
        PairedOptions options;
        options.goal = kCommandLineGoal;
        options.minSideSeconds = 0;
        RunPaired(
            state, [&] { (void)RunChild(batch); }, [&] { CopyAndSync(pictures, copies); }, options);
        if (!HoldsPictures(pictures, 1345) || !HoldsPictures(copies, 1345)) {
            state.SkipWithError("the E192 batch did not write its 1,345 pictures");
        }
        state.counters["files"] = 1345;
        std::filesystem::remove_all(pictures);
        std::filesystem::remove_all(copies);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

void WindowE24AgainstCopy(benchmark::State& state) {
    try {
        const std::filesystem::path pictures = FreshScratchFolder("durable-window");
        const std::filesystem::path copies = FreshScratchFolder("durable-window-copies");
        DrawingLogic drawing(pictures);
        MainWindowLogic& logic = drawing.Logic();
        PairedOptions options;
        options.goal = kWindowGoal;
        options.minSideSeconds = 0;
        RunPaired(
            state, [&] { logic.BatchBtnClick(); }, [&] { CopyAndSync(pictures, copies); }, options);
        if (!HoldsPictures(pictures, E24Values().size()) || drawing.Prompts().Messages() != 0) {
            state.SkipWithError("the batch did not write its 169 pictures");
        }
        state.counters["files"] = static_cast<double>(E24Values().size());
        std::filesystem::remove_all(pictures);
        std::filesystem::remove_all(copies);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

}  // namespace

void RegisterDurableBatchBenchmarks() {
    benchmark::RegisterBenchmark("durable/window_e24_vs_cp_sync", WindowE24AgainstCopy)
        ->UseManualTime()
        ->Iterations(kPairs)
        ->Unit(benchmark::kMillisecond);
    if (const auto cli = CliProgram()) {
        benchmark::RegisterBenchmark("durable/cli_e192_vs_cp_sync", CliE192AgainstCopy, *cli)
            ->UseManualTime()
            ->Iterations(kPairs)
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace zorvane::bench
