#pragma once

#include <vector>

#include "stock.h"

namespace zorvane {

// What the best network of k parts looks like.
struct ExhaustiveBest {
    long double error = 0;  // absolute relative error
    int distinctValues = 0;
    Milliohms largestPart = 0;
};

// Every network of k parts the stock can make, found by trying every arrangement of every
// ordered choice of parts, with formulas of its own: the yardstick for the real search.
class ExhaustiveSearch {
  public:
    ExhaustiveSearch(const Stock& stock, int parts);

    // Nothing found (distinctValues 0) when the stock holds fewer than k parts.
    [[nodiscard]] ExhaustiveBest Best(Milliohms target) const;

  private:
    struct Made {
        long double resistance;
        int distinct;
        Milliohms largest;
    };
    std::vector<Made> mNetworks;
};

}  // namespace zorvane
