#pragma once

#include <cstddef>
#include <cstdint>
#include <stop_token>
#include <vector>

#include "huge_page_allocator.h"
#include "network.h"
#include "stock.h"
#include "value_index.h"

namespace zorvane {

// Which parts of a stock one table entry stands for: indices into the stock's values.
struct PartPair {
    static constexpr std::uint16_t kNone = 0xffff;
    std::uint16_t first = kNone;
    std::uint16_t second = kNone;
};

// Values made of one or two parts, smallest first, each with its parts. The values sit in a
// vector of their own so that a search touches nothing else.
struct PartTable {
    std::vector<double, HugePageAllocator<double>> values;
    std::vector<PartPair, HugePageAllocator<PartPair>> parts;
    ValueIndex index;

    // The first entry not below `wanted`.
    [[nodiscard]] std::size_t LowerBound(double wanted) const {
        return index.LowerBound(values, wanted);
    }
};

// Each single part of the stock.
[[nodiscard]] PartTable SingleTable(const Stock& stock);

// Every two parts the stock holds (two of one value only when it has two) joined by `joint`.
// Ends with SearchStopped when `stop` asks.
[[nodiscard]] PartTable PairTable(const Stock& stock, Joint joint, const std::stop_token& stop);

[[nodiscard]] inline double Join(Joint joint, double a, double b) {
    return joint == Joint::Series ? a + b : a * b / (a + b);
}

}  // namespace zorvane
