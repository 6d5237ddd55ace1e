/*
 * Builds the ascending tables of one-part and two-part values, each with an index for lookups.
 * Pairs go through a bucket sort in two passes, one counting and one placing, and the index then
 * takes over the same buckets and their starts.
 */
#include "part_tables.h"

#include <numeric>

#include "bucket_sort.h"

namespace zorvane {

PartTable SingleTable(const Stock& stock) {
    PartTable table;
    // Nothing sorts here, so the table's order is that of the stock's values.
    for (std::size_t i = 0; i < stock.Size(); ++i) {
        table.values.push_back(static_cast<double>(stock.Value(i)));
        table.parts.push_back({static_cast<std::uint16_t>(i), PartPair::kNone});
    }
    table.index = ValueIndex(table.values);
    return table;
}

PartTable PairTable(const Stock& stock, Joint joint, const std::stop_token& stop) {
    const std::size_t size = stock.Size();
    // Partners start at i or just after it, so each pair is met once: counts 2, 1 give (0,0) and
    // (0,1).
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

    // Each bucket's pairs counted, then each pair placed in its bucket (its value worked out
    // again, cheaper than keeping it), and the buckets sorted.
    for (std::size_t i = 0; i < size; ++i) {
        EndIfStopped(stop);
        for (std::size_t j = firstPartner(i); j < size; ++j) {
            // Counted one slot up so that the running sum yields starts: counts 2, 0, 3 become 0,
            // 2, 2, 5, the last being the total.
            ++starts[buckets.Of(value(i, j)) + 1];
        }
    }
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    // Placing advances these cursors, while the starts must stay intact for the sort and the
    // index.
    std::vector<std::uint32_t> next(starts.begin(), starts.end() - 1);
    PartTable table;
    table.values.resize(starts.back());
    table.parts.resize(starts.back());
    for (std::size_t i = 0; i < size; ++i) {
        EndIfStopped(stop);
        for (std::size_t j = firstPartner(i); j < size; ++j) {
            // Has to be computed just as in the counting pass, or a pair could land in a bucket
            // without room for it.
            const double pairValue = value(i, j);
            const std::uint32_t at = next[buckets.Of(pairValue)]++;
            table.values[at] = pairValue;
            table.parts[at] = {static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(j)};
        }
    }
    SortBuckets(std::span(table.values), std::span(table.parts), starts, buckets, stop);
    table.index = ValueIndex(buckets, std::move(starts));
    return table;
}

}  // namespace zorvane
