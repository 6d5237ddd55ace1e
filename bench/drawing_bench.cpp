// One drawing (DrawResistor with its PaintBand and ShowPicture steps, logic and raster, no
// toolkit) against copying the 299 by 67 picture once, as ShowPicture does.

#include "bench_paths.h"
#include "bench_suites.h"
#include "drawing_logic.h"
#include "paired_timing.h"

namespace zorvane::bench {

namespace {

// The goal given to RunPaired for the ratio of one drawing to one copy.
constexpr double kCopiesGoal = 20;
constexpr int kPairs = 500;

void DrawingAgainstCopy(benchmark::State& state, BandCode code) {
    try {
        // Start-up and the choice of band code happen before RunPaired, so neither is timed.
        DrawingLogic drawing(FreshScratchFolder("drawing"));
        MainWindowLogic& logic = drawing.Logic();
        logic.SelectBandCode(code);
        // A reference, so the copies read the live canvas; `drawing` must outlive it.
        const Bitmap& picture = logic.Canvas().Picture();
        // Made beforehand so that each timed copy assigns over an existing Bitmap instead of
        // constructing one.
        Bitmap copy = picture;
        RunPaired(
            state, [&] { logic.DrawResistor("4K7"); },
            [&] {
                copy = picture;
                benchmark::ClobberMemory();
            },
            {.goal = kCopiesGoal});
        // Checked after the timing, so the check costs nothing in the figures. A message shown or
        // an empty panel5 marks the benchmark as failed.
        if (drawing.Prompts().Messages() != 0 || logic.State().panel5.empty()) {
            state.SkipWithError("4K7 was not drawn");
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

}  // namespace

void RegisterDrawingBenchmarks() {
    benchmark::RegisterBenchmark("drawing/4k7_4band_vs_copy", DrawingAgainstCopy,
                                 BandCode::FourBand)
        ->UseManualTime()
        ->Iterations(kPairs)
        ->Unit(benchmark::kMicrosecond);
    // Differs from the first only in the band code, so the two results can be compared directly.
    benchmark::RegisterBenchmark("drawing/4k7_5band_vs_copy", DrawingAgainstCopy,
                                 BandCode::FiveBand)
        ->UseManualTime()
        ->Iterations(kPairs)
        ->Unit(benchmark::kMicrosecond);
}

}  // namespace zorvane::bench
