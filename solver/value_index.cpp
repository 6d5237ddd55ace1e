/*
 * Finds a value's place in a sorted table of doubles by taking its leading bits as a bucket number
 * and halving within that bucket. Buckets settles how wide the buckets are, the index records
 * where each one starts, and LowerBound reads both, so it must be given the table the index was
 * made from.
 */
#include "value_index.h"

namespace zorvane {

Buckets::Buckets(double low, double high, std::size_t count) {
    constexpr int kFinest = 52 - 12;
    constexpr std::size_t kFewest = 64;
    const auto lowBits = std::bit_cast<std::uint64_t>(low);
    const auto highBits = std::bit_cast<std::uint64_t>(high);
    mShift = kFinest;
    // Each further shift halves the number of buckets. For 1000 values from 1.0 to 2.0 the limit
    // is 4064: a shift of 40 spans 4096 and is too fine, 41 spans 2048 and stays.
    while (mShift < 63 && ((highBits >> mShift) - (lowBits >> mShift)) > 4 * count + kFewest) {
        ++mShift;
    }
    mFirst = lowBits >> mShift;
    mCount = static_cast<std::size_t>((highBits >> mShift) - mFirst) + 1;
}

ValueIndex::ValueIndex(std::span<const double> sorted) {
    if (sorted.empty()) {
        return;
    }
    mBuckets = Buckets(sorted.front(), sorted.back(), sorted.size());
    mStarts.assign(mBuckets.Count() + 1, 0);
    std::size_t bucket = 0;
    for (std::size_t entry = 0; entry < sorted.size(); ++entry) {
        const std::size_t own = mBuckets.Of(sorted[entry]);
        // Empty buckets passed on the way get the same start as the next filled one, so their
        // length comes out as 0.
        while (bucket <= own) {
            mStarts[bucket++] = static_cast<std::uint32_t>(entry);
        }
    }
    while (bucket < mStarts.size()) {
        mStarts[bucket++] = static_cast<std::uint32_t>(sorted.size());
    }
}

std::size_t ValueIndex::LowerBound(std::span<const double> sorted, double wanted) const {
    // Written as a negation so that a NaN also ends here and never reaches the bucket arithmetic.
    if (sorted.empty() || !(wanted > sorted.front())) {
        return 0;
    }
    if (wanted > sorted.back()) {
        return sorted.size();
    }
    // Every entry before the bucket is smaller than `wanted`, every one after it larger. The
    // bucket is searched without branches on its values, which no predictor could guess.
    const std::size_t bucket = mBuckets.Of(wanted);
    const double* first = sorted.data() + mStarts[bucket];
    std::size_t count = mStarts[bucket + 1] - mStarts[bucket];
    // The answer stays within first to first + count. In a bucket of 3, 5, 8 with 6 wanted, first
    // moves to 5 and stays there; the last line then steps past it to 8.
    while (count > 1) {
        const std::size_t half = count / 2;
        first = first[half] < wanted ? first + half : first;
        count -= half;
    }
    const std::size_t at = static_cast<std::size_t>(first - sorted.data());
    return count == 1 && *first < wanted ? at + 1 : at;
}

}  // namespace zorvane
