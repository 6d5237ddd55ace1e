#pragma once

#include <gmpxx.h>

#include <vector>

#include "network.h"
#include "stock.h"

namespace zorvane {

// A network's resistance in milliohms as an exact fraction, worked out here with formulas of
// the tests' own.
[[nodiscard]] mpq_class ExactValueOf(const Network& network);

// What the best network of k parts looks like.
struct ExhaustiveBest {
    bool found = false;
    mpq_class value;  // its exact resistance in milliohms
    int distinctValues = 0;
    Milliohms largestPart = 0;
};

// Every network of k parts the stock can make, found by trying every arrangement of every
// ordered choice of parts, valued in exact fractions: the yardstick for the real search. Meant
// for stocks of a handful of values.
class ExhaustiveSearch {
  public:
    ExhaustiveSearch(const Stock& stock, int parts);

    // The best for `target` in the documented order: the least exact distance, then the fewest
    // distinct values, then the smallest largest part, then the lower value. Nothing found
    // when the stock holds fewer than k parts.
    [[nodiscard]] ExhaustiveBest Best(Milliohms target) const;

  private:
    struct Made {
        mpq_class value;
        int distinct;
        Milliohms largest;
    };
    std::vector<Made> mNetworks;  // by value
};

}  // namespace zorvane
