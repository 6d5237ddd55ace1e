#include "part_tables.h"

#include <numeric>

namespace zorvane {

PartTable SingleTable(const Stock& stock) {
    PartTable table;
    for (std::size_t i = 0; i < stock.Size(); ++i) {
        table.values.push_back(static_cast<double>(stock.Value(i)));
        table.parts.push_back({static_cast<std::uint16_t>(i), PartPair::kNone});
    }
    table.index = ValueIndex(table.values);
    return table;
}

PartTable PairTable(const Stock& stock, Joint joint, const std::stop_token& stop) {
    const std::size_t size = stock.Size();
    const auto firstPartner = [&](std::size_t i) { return stock.Count(i) >= 2 ? i : i + 1; };
    if (size == 0 || firstPartner(0) >= size) {
        return {};
    }
    const auto value = [&](std::size_t i, std::size_t j) {
        return Join(joint, static_cast<double>(stock.Value(i)),
                    static_cast<double>(stock.Value(j)));
    };
    // Both joints grow with each part, so the smallest pair and the largest bound the buckets.
    const std::size_t lastFirst = firstPartner(size - 1) < size ? size - 1 : size - 2;
    const Buckets buckets(value(0, firstPartner(0)), value(lastFirst, size - 1),
                          size * (size + 1) / 2);
    std::vector<std::uint32_t> starts(buckets.Count() + 1, 0);

    // The pairs' values in the order they are made, each bucket counted; then each pair placed
    // in its bucket, and the buckets sorted.
    std::vector<double> made;
    made.reserve(size * (size + 1) / 2);
    for (std::size_t i = 0; i < size; ++i) {
        EndIfStopped(stop);
        for (std::size_t j = firstPartner(i); j < size; ++j) {
            made.push_back(value(i, j));
            ++starts[buckets.Of(made.back()) + 1];
        }
    }
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    std::vector<std::uint32_t> next(starts.begin(), starts.end() - 1);
    PartTable table;
    table.values.resize(made.size());
    table.parts.resize(made.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < size; ++i) {
        EndIfStopped(stop);
        for (std::size_t j = firstPartner(i); j < size; ++j, ++k) {
            const std::uint32_t at = next[buckets.Of(made[k])]++;
            table.values[at] = made[k];
            table.parts[at] = {static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(j)};
        }
    }
    SortBuckets(table.values, table.parts, starts, stop);
    table.index = ValueIndex(buckets, std::move(starts));
    return table;
}

}  // namespace zorvane
