/*
 * Times two functions against each other and reduces the samples to benchmark counters. RunPaired
 * settles how often each side is repeated, times one pair per iteration and hands both lists to
 * AddRatioCounters, which divides them pair by pair and summarises through SpreadOf. Samples at
 * the same index belong to the same pair, so both lists must keep the order of the runs.
 */
#include "paired_timing.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>

namespace zorvane::bench {

namespace {

using Clock = std::chrono::steady_clock;

[[nodiscard]] double SecondsOf(const std::function<void()>& side, int repeats) {
    const auto start = Clock::now();
    for (int i = 0; i < repeats; ++i) {
        side();
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// One timed run sets the count: a side of 30 us with a minimum of 200 us gets 200 / 30, rounded up
// to 7 repeats. With a positive minimum this is one more call of the side outside the pairs, which
// matters when the side has effects.
[[nodiscard]] int RepeatsFor(const std::function<void()>& side, double minSeconds) {
    if (minSeconds <= 0) {
        return 1;
    }
    const double once = SecondsOf(side, 1);
    if (once >= minSeconds || once <= 0) {
        return 1;
    }
    return static_cast<int>(std::ceil(minSeconds / once));
}

// Interpolates between neighbours: with four samples and a fraction of 0.25, the position is 0.75,
// so the result is a quarter of the first sample plus three quarters of the second. The samples
// must be sorted and not empty, since size() - 1 would wrap around.
[[nodiscard]] double Percentile(const std::vector<double>& sorted, double fraction) {
    const double at = fraction * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(at));
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    const double weight = at - static_cast<double>(below);
    return sorted[below] * (1 - weight) + sorted[above] * weight;
}

}  // namespace

Spread SpreadOf(std::vector<double> samples) {
    if (samples.empty()) {
        return {};
    }
    std::sort(samples.begin(), samples.end());
    return {Percentile(samples, 0.5), Percentile(samples, 0.25), Percentile(samples, 0.75)};
}

void AddRatioCounters(benchmark::State& state, const std::string& prefix,
                      const std::vector<double>& subject, const std::vector<double>& reference,
                      double goal) {
    std::vector<double> ratios;
    // The ratio is taken within each pair, so that a slowdown hitting both sides largely cancels
    // out. Its median can therefore differ from the quotient of the two medians printed beside it.
    for (std::size_t i = 0; i < subject.size() && i < reference.size(); ++i) {
        if (reference[i] > 0) {
            ratios.push_back(subject[i] / reference[i]);
        }
    }
    const Spread ratio = SpreadOf(ratios);
    state.counters[prefix + "_subject"] = SpreadOf(subject).median;
    state.counters[prefix + "_reference"] = SpreadOf(reference).median;
    state.counters[prefix + "_ratio"] = ratio.median;
    state.counters[prefix + "_ratio_p25"] = ratio.low;
    state.counters[prefix + "_ratio_p75"] = ratio.high;
    if (goal > 0) {
        state.counters[prefix + "_goal"] = goal;
    }
}

void RunPaired(benchmark::State& state, const std::function<void()>& subject,
               const std::function<void()>& reference, const PairedOptions& options) {
    if (options.warmUp) {
        subject();
        reference();
    }
    const int subjectRepeats = RepeatsFor(subject, options.minSideSeconds);
    const int referenceRepeats = RepeatsFor(reference, options.minSideSeconds);
    const double subjectDivisor = subjectRepeats * options.subjectUnits;
    const double referenceDivisor = referenceRepeats * options.referenceUnits;

    std::vector<double> subjectMicros;
    std::vector<double> referenceMicros;
    bool subjectFirst = true;
    for (auto _ : state) {
        double subjectSeconds = 0;
        double referenceSeconds = 0;
        if (subjectFirst) {
            subjectSeconds = SecondsOf(subject, subjectRepeats);
            referenceSeconds = SecondsOf(reference, referenceRepeats);
        } else {
            referenceSeconds = SecondsOf(reference, referenceRepeats);
            subjectSeconds = SecondsOf(subject, subjectRepeats);
        }
        // Swapping the order spreads the effect of running second over both sides.
        subjectFirst = !subjectFirst;
        // Google Benchmark uses this time, in seconds, only for benchmarks registered with
        // UseManualTime.
        state.SetIterationTime(subjectSeconds / subjectDivisor);
        subjectMicros.push_back(subjectSeconds / subjectDivisor * 1e6);
        referenceMicros.push_back(referenceSeconds / referenceDivisor * 1e6);
    }
    AddRatioCounters(state, "time", subjectMicros, referenceMicros, options.goal);
}

}  // namespace zorvane::bench
