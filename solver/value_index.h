#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <span>
#include <stop_token>
#include <utility>
#include <vector>

#include "search_stop.h"

namespace zorvane {

// Positive doubles order as their bit patterns do, so a value's leading bits (its exponent and
// the first bits of its mantissa) name a bucket on a piecewise-linear log scale. Tables of a
// million values are sorted and searched by bucket first.
class Buckets {
  public:
    Buckets() = default;
    // Buckets for `count` values from `low` to `high` (above zero): 4096 to an octave, or as
    // many fewer as keep the buckets from far outnumbering the values.
    Buckets(double low, double high, std::size_t count);

    // The bucket of a value from low to high, counted from low's.
    [[nodiscard]] std::size_t Of(double positive) const {
        return static_cast<std::size_t>((std::bit_cast<std::uint64_t>(positive) >> mShift) -
                                        mFirst);
    }
    [[nodiscard]] std::size_t Count() const { return mCount; }

    // The 8 bits below those that name a value's bucket: where it lies within the bucket.
    [[nodiscard]] std::size_t Within(double positive) const {
        return static_cast<std::size_t>((std::bit_cast<std::uint64_t>(positive) >> (mShift - 8)) &
                                        0xff);
    }

  private:
    int mShift = 0;
    std::uint64_t mFirst = 0;
    std::size_t mCount = 0;
};

// Where a value falls in a table of positive values sorted ascending, in about constant time:
// the index keeps where each bucket starts, and a lookup searches the one bucket.
class ValueIndex {
  public:
    ValueIndex() = default;
    explicit ValueIndex(std::span<const double> sorted);
    // `starts[b]`: the first entry of bucket b, ending with the table's size.
    ValueIndex(Buckets buckets, std::vector<std::uint32_t> starts)
        : mBuckets(buckets), mStarts(std::move(starts)) {}

    // The first entry of `sorted`, the table the index was made for, not below `wanted`.
    [[nodiscard]] std::size_t LowerBound(std::span<const double> sorted, double wanted) const;

    // Asks the processor to fetch what a lookup of `wanted` will read, some lookups ahead of
    // it, so that the lookups of a long run of probes overlap their waits for memory: first
    // the index's entry, then, once that has come, the table's.
    void PrefetchIndex(std::span<const double> sorted, double wanted) const {
        if (wanted > sorted.front() && wanted <= sorted.back()) {
            __builtin_prefetch(&mStarts[mBuckets.Of(wanted)]);
        }
    }
    void PrefetchTable(std::span<const double> sorted, double wanted) const {
        if (wanted > sorted.front() && wanted <= sorted.back()) {
            __builtin_prefetch(&sorted[mStarts[mBuckets.Of(wanted)]]);
        }
    }

  private:
    Buckets mBuckets;
    std::vector<std::uint32_t> mStarts;
};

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
