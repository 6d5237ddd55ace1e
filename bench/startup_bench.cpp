// Start-up, offscreen: the real windows until the picture the first activation draws is painted,
// against a minimal Qt program that shows one empty window the same way. Both end right after
// that paint. Three measures: process start to exit ("time", as hyperfine would see it), start
// to the paint itself ("shown", which the programs report), and peak resident memory ("rss").
// A second pair sets the real program against a window with one line of text, which has to set
// up fonts as the real one does; the start-up goal is set against that one.

#include <charconv>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_paths.h"
#include "bench_suites.h"
#include "child_process.h"
#include "paired_timing.h"

namespace zorvane::bench {

namespace {

constexpr double kTimeGoal = 1.5;    // against the window with one line of text
constexpr double kMemoryGoal = 1.3;  // against the empty window
constexpr int kPairs = 21;

[[nodiscard]] ChildCommand Offscreen(const std::filesystem::path& program,
                                     std::vector<std::string> arguments,
                                     const std::filesystem::path& home) {
    // The program reads its six pictures from the folder it starts in; a home of its own keeps
    // the built-in image folder it makes out of the user's.
    return {program,
            std::move(arguments),
            TemplateFolder(),
            {{"QT_QPA_PLATFORM", "offscreen"}, {"HOME", home.string()}}};
}

// Microseconds from the start to the paint the program reported.
[[nodiscard]] double ShownMicros(const ChildRun& run) {
    const std::string_view output = run.output;
    const auto at = output.find("shown ");
    long long shownNanos = 0;
    if (at == std::string_view::npos ||
        std::from_chars(output.data() + at + 6, output.data() + output.size(), shownNanos).ec !=
            std::errc()) {
        throw std::runtime_error("a start-up program did not report its first paint");
    }
    return static_cast<double>(shownNanos - run.startNanos) / 1e3;
}

struct Samples {
    std::vector<double> shownMicros;
    std::vector<double> peakKib;

    void Add(const ChildRun& run) {
        shownMicros.push_back(ShownMicros(run));
        peakKib.push_back(static_cast<double>(run.peakKib));
    }
};

enum class Reference { EmptyWindow, TextWindow };

void StartupAgainstMinimal(benchmark::State& state, const std::filesystem::path& probe,
                           const std::filesystem::path& minimal, Reference referenceKind) {
    try {
        const std::filesystem::path home = FreshScratchFolder("home");
        const ChildCommand real = Offscreen(probe, {}, home);
        const ChildCommand least =
            Offscreen(minimal,
                      referenceKind == Reference::TextWindow ? std::vector<std::string>{"--label"}
                                                             : std::vector<std::string>{},
                      home);
        (void)RunChild(real);
        (void)RunChild(least);
        Samples realSamples;
        Samples leastSamples;
        const double goal = referenceKind == Reference::TextWindow ? kTimeGoal : 0.0;
        PairedOptions options;
        options.goal = goal;
        options.minSideSeconds = 0;
        options.warmUp = false;
        RunPaired(
            state, [&] { realSamples.Add(RunChild(real)); },
            [&] { leastSamples.Add(RunChild(least)); }, options);
        AddRatioCounters(state, "shown", realSamples.shownMicros, leastSamples.shownMicros, goal);
        AddRatioCounters(state, "rss", realSamples.peakKib, leastSamples.peakKib,
                         referenceKind == Reference::EmptyWindow ? kMemoryGoal : 0.0);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

}  // namespace

void RegisterStartupBenchmarks() {
    const auto probe = StartupProbeProgram();
    const auto minimal = MinimalWindowProgram();
    if (!probe || !minimal) {
        return;
    }
    benchmark::RegisterBenchmark("startup/4k7_vs_empty_window", StartupAgainstMinimal, *probe,
                                 *minimal, Reference::EmptyWindow)
        ->UseManualTime()
        ->Iterations(kPairs)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("startup/4k7_vs_text_window", StartupAgainstMinimal, *probe,
                                 *minimal, Reference::TextWindow)
        ->UseManualTime()
        ->Iterations(kPairs)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace zorvane::bench
