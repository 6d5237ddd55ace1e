#pragma once

namespace zorvane::bench {

// Each registers its benchmarks with Google Benchmark; a suite whose programs the build left out
// registers nothing.
void RegisterBatchBenchmarks();
void RegisterDurableBatchBenchmarks();
void RegisterDrawingBenchmarks();
void RegisterCodecBenchmarks();
void RegisterCombineBenchmarks();
void RegisterPhotoBenchmarks();
void RegisterRetypeBenchmarks();
void RegisterScalingBenchmarks();
void RegisterStartupBenchmarks();

}  // namespace zorvane::bench
