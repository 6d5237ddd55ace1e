#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "e_series.h"

namespace zorvane {

// A resistance in thousandths of an ohm: every value a band code can show is a whole number of
// them, so values compare and add exactly.
using Milliohms = std::int64_t;

// The parts at hand: distinct values, smallest first, each with how many of it there are.
class Stock {
  public:
    // The most distinct values a stock may hold: the two-part tables grow with its square.
    static constexpr std::size_t kMaxDistinctValues = 2048;

    // One entry per part; a value listed twice means two parts of it. Values must be above 0
    // and there must be at most kMaxDistinctValues of them (std::invalid_argument otherwise).
    explicit Stock(std::span<const Milliohms> parts);

    // Every value of the series from 1 ohm to 10 megohm, as many of each as any network uses.
    [[nodiscard]] static Stock OfSeries(ESeries series);

    [[nodiscard]] std::size_t Size() const { return mValues.size(); }
    [[nodiscard]] bool Empty() const { return mValues.empty(); }
    [[nodiscard]] Milliohms Value(std::size_t index) const { return mValues[index]; }
    [[nodiscard]] int Count(std::size_t index) const { return mCounts[index]; }
    [[nodiscard]] const std::vector<Milliohms>& Values() const { return mValues; }
    // Parts in all, duplicates included.
    [[nodiscard]] int PartCount() const;

  private:
    std::vector<Milliohms> mValues;
    std::vector<int> mCounts;
};

}  // namespace zorvane
