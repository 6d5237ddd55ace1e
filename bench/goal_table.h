#pragma once

#include <benchmark/benchmark.h>

#include <ostream>
#include <string>
#include <vector>

namespace zorvane::bench {

// The console reporter, which also keeps every ratio the benchmarks counted (see
// AddRatioCounters) and prints them as one table at the end: both sides, the ratio with its
// quartiles, the goal and whether it is met. With repetitions, the table takes their medians.
class GoalTable final : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void PrintTable(std::ostream& out) const;

  private:
    struct Row {
        std::string benchmark;
        // "time", "best", "worst", "shown" (microseconds per unit) or "rss" (KiB)
        std::string measure;
        double subject = 0;
        double reference = 0;
        double ratio = 0;
        double ratioLow = 0;
        double ratioHigh = 0;
        double goal = 0;
    };
    std::vector<Row> mRows;
};

}  // namespace zorvane::bench
