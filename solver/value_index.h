#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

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

}  // namespace zorvane
