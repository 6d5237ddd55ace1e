#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

namespace zorvane::bench {

// How a pair of sides is timed.
struct PairedOptions {
    // The largest subject / reference ratio that meets the goal; 0 when there is none.
    double goal = 0;
    // Each side is repeated within a pair until it takes about this long, so that the clock's
    // own cost is lost in the noise. With 0, as for costly sides (files, processes), each side
    // runs once a pair.
    double minSideSeconds = 200e-6;
    // Each side runs once untimed first: caches warm, files exist, pages are mapped.
    bool warmUp = true;
    // The units a side's time is divided by (the files one run writes, say).
    double subjectUnits = 1;
    double referenceUnits = 1;
};

// Times `subject` and `reference` in turn, once per benchmark iteration, alternating which goes
// first. The iteration time is the subject's; the counters give both sides' medians (in
// microseconds per unit) and the median and quartiles of the per-pair ratios.
void RunPaired(benchmark::State& state, const std::function<void()>& subject,
               const std::function<void()>& reference, const PairedOptions& options);

// The median and quartiles of some samples.
struct Spread {
    double median = 0;
    double low = 0;   // 25th percentile
    double high = 0;  // 75th percentile
};
[[nodiscard]] Spread SpreadOf(std::vector<double> samples);

// Adds `prefix`_subject, _reference, _ratio, _ratio_p25, _ratio_p75 and, with a goal, _goal: the
// counters GoalTable reads.
void AddRatioCounters(benchmark::State& state, const std::string& prefix,
                      const std::vector<double>& subject, const std::vector<double>& reference,
                      double goal);

}  // namespace zorvane::bench
