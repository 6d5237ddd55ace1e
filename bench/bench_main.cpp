// zorvane_bench: every speed goal as a ratio of two sides timed in turn in one run, with a table
// of the ratios at the end. Takes Google Benchmark's options (--benchmark_filter=batch, ...).

#include <benchmark/benchmark.h>

#include <iostream>

#include "bench_suites.h"
#include "goal_table.h"

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    zorvane::bench::RegisterBatchBenchmarks();
    zorvane::bench::RegisterDurableBatchBenchmarks();
    zorvane::bench::RegisterDrawingBenchmarks();
    zorvane::bench::RegisterCodecBenchmarks();
    zorvane::bench::RegisterCombineBenchmarks();
    zorvane::bench::RegisterPhotoBenchmarks();
    zorvane::bench::RegisterRetypeBenchmarks();
    zorvane::bench::RegisterScalingBenchmarks();
    zorvane::bench::RegisterStartupBenchmarks();

    zorvane::bench::GoalTable table;
    benchmark::RunSpecifiedBenchmarks(&table);
    table.PrintTable(std::cout);
    benchmark::Shutdown();
    return 0;
}
