#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <span>
#include <stop_token>
#include <utility>
#include <vector>

#include "search_stop.h"
#include "value_index.h"

namespace zorvane {

namespace detail {

// Insertion sort in place, giving up once it has moved more than `budget` entries.
template <typename Payload>
[[nodiscard]] bool InsertionSort(std::span<double> values, std::span<Payload> payload,
                                 std::size_t budget) {
    std::size_t moved = 0;
    for (std::size_t i = 1; i < values.size(); ++i) {
        const double value = values[i];
        const Payload carried = payload[i];
        std::size_t j = i;
        for (; j > 0 && values[j - 1] > value; --j) {
            values[j] = values[j - 1];
            payload[j] = payload[j - 1];
        }
        values[j] = value;
        payload[j] = carried;
        moved += i - j;
        if (moved > budget) {
            return false;
        }
    }
    return true;
}

template <typename Payload>
void SortBucket(std::span<double> values, std::span<Payload> payload, const Buckets& buckets) {
    // Most buckets hold a handful of values, or runs of equal ones: insertion sort. A large one
    // is first spread by the next bits of its values, which leaves little out of order.
    constexpr std::size_t kFew = 32;
    if (values.size() > kFew) {
        std::array<std::uint32_t, 257> starts{};
        for (const double value : values) {
            ++starts[buckets.Within(value) + 1];
        }
        std::partial_sum(starts.begin(), starts.end(), starts.begin());
        std::vector<double> spreadValues(values.size());
        std::vector<Payload> spreadPayload(values.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            const std::uint32_t at = starts[buckets.Within(values[i])]++;
            spreadValues[at] = values[i];
            spreadPayload[at] = payload[i];
        }
        std::copy(spreadValues.begin(), spreadValues.end(), values.begin());
        std::copy(spreadPayload.begin(), spreadPayload.end(), payload.begin());
    }
    if (InsertionSort(values, payload, 8 * values.size())) {
        return;
    }
    // Many values alike to the last bit in a scramble: sorted outright.
    std::vector<std::pair<double, Payload>> entries;
    entries.reserve(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        entries.emplace_back(values[i], payload[i]);
    }
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = entries[i].first;
        payload[i] = entries[i].second;
    }
}

}  // namespace detail

// Sorts each bucket of `values`, already placed bucket by bucket as `starts` and `buckets` say,
// with its payload; ends early with SearchStopped when `stop` asks.
template <typename Payload>
void SortBuckets(std::span<double> values, std::span<Payload> payload,
                 std::span<const std::uint32_t> starts, const Buckets& buckets,
                 const std::stop_token& stop) {
    constexpr std::size_t kBucketsBetweenChecks = 4096;
    for (std::size_t bucket = 0; bucket + 1 < starts.size(); ++bucket) {
        const std::size_t size = starts[bucket + 1] - starts[bucket];
        if (size > 1) {
            detail::SortBucket(values.subspan(starts[bucket], size),
                               payload.subspan(starts[bucket], size), buckets);
        }
        if (bucket % kBucketsBetweenChecks == 0) {
            EndIfStopped(stop);
        }
    }
}

// Sorts positive `values` ascending, each `payload` entry moving with its value, by a counting
// sort on the buckets and then each bucket on its own; returns the index of the sorted values.
// Ends early with SearchStopped when `stop` asks.
template <typename Payload>
[[nodiscard]] ValueIndex SortAlong(std::vector<double>& values, std::vector<Payload>& payload,
                                   const std::stop_token& stop) {
    if (values.empty()) {
        return {};
    }
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    const Buckets buckets(*low, *high, values.size());
    std::vector<std::uint32_t> starts(buckets.Count() + 1, 0);
    for (const double value : values) {
        ++starts[buckets.Of(value) + 1];
    }
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    std::vector<std::uint32_t> next(starts.begin(), starts.end() - 1);
    std::vector<double> sortedValues(values.size());
    std::vector<Payload> sortedPayload(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::uint32_t at = next[buckets.Of(values[i])]++;
        sortedValues[at] = values[i];
        sortedPayload[at] = payload[i];
    }
    EndIfStopped(stop);
    SortBuckets(std::span(sortedValues), std::span(sortedPayload), starts, buckets, stop);
    values = std::move(sortedValues);
    payload = std::move(sortedPayload);
    return {buckets, std::move(starts)};
}

}  // namespace zorvane
