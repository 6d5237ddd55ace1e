#include "part_tables.h"

#include <algorithm>
#include <numeric>

namespace zorvane {
namespace {

[[nodiscard]] PartTable Sorted(const std::vector<double>& values,
                               const std::vector<PartPair>& parts) {
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return values[a] < values[b]; });
    PartTable table;
    table.values.reserve(order.size());
    table.parts.reserve(order.size());
    for (const std::size_t at : order) {
        table.values.push_back(values[at]);
        table.parts.push_back(parts[at]);
    }
    return table;
}

}  // namespace

PartTable SingleTable(const Stock& stock) {
    PartTable table;
    for (std::size_t i = 0; i < stock.Size(); ++i) {
        table.values.push_back(static_cast<double>(stock.Value(i)));
        table.parts.push_back({static_cast<std::uint16_t>(i), PartPair::kNone});
    }
    return table;
}

PartTable PairTable(const Stock& stock, Joint joint) {
    std::vector<double> values;
    std::vector<PartPair> parts;
    const std::size_t size = stock.Size();
    values.reserve(size * (size + 1) / 2);
    parts.reserve(size * (size + 1) / 2);
    for (std::size_t i = 0; i < size; ++i) {
        for (std::size_t j = stock.Count(i) >= 2 ? i : i + 1; j < size; ++j) {
            values.push_back(Join(joint, static_cast<double>(stock.Value(i)),
                                  static_cast<double>(stock.Value(j))));
            parts.push_back({static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(j)});
        }
    }
    return Sorted(values, parts);
}

}  // namespace zorvane
