#include "part_tables.h"

#include <algorithm>

namespace zorvane {
namespace {

struct Entry {
    double value;
    PartPair parts;
};

[[nodiscard]] PartTable Sorted(std::vector<Entry>& entries) {
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.value < b.value; });
    PartTable table;
    table.values.reserve(entries.size());
    table.parts.reserve(entries.size());
    for (const Entry& entry : entries) {
        table.values.push_back(entry.value);
        table.parts.push_back(entry.parts);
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
    std::vector<Entry> entries;
    const std::size_t size = stock.Size();
    entries.reserve(size * (size + 1) / 2);
    for (std::size_t i = 0; i < size; ++i) {
        const auto a = static_cast<double>(stock.Value(i));
        for (std::size_t j = stock.Count(i) >= 2 ? i : i + 1; j < size; ++j) {
            entries.push_back({Join(joint, a, static_cast<double>(stock.Value(j))),
                               {static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(j)}});
        }
    }
    return Sorted(entries);
}

}  // namespace zorvane
