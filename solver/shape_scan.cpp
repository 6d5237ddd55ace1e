#include "shape_scan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

#include "search_stop.h"

namespace zorvane {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Candidates are kept this far beyond the best error found so far. Rounding leaves the double
// value of a network of four parts within a few parts in 10^16 of its exact value, so every
// network whose exact error could be the least stays in the band, to be judged exactly.
constexpr double kKeptShare = 1e-12;

// How many outer entries a scan tries, counted over all its walks, between looks at its stop
// token: a few tens of microseconds.
constexpr std::size_t kOuterBetweenChecks = 64;

template <Joint J>
[[nodiscard]] double JoinOf(double a, double b) {
    if constexpr (J == Joint::Series) {
        return a + b;
    } else {
        return a * b / (a + b);
    }
}

// The Y that joined with `other` gives `value`; +infinity when no Y reaches it, and anything
// not above zero when every Y overshoots.
template <Joint J>
[[nodiscard]] double UnjoinOf(double value, double other) {
    if constexpr (J == Joint::Series) {
        return value - other;
    } else {
        if (value <= 0) {
            return value;
        }
        if (value >= other) {
            return kInfinity;
        }
        return 1 / (1 / value - 1 / other);
    }
}

// Every inner entry fits the outer parts.
constexpr auto kEveryEntry = [](std::size_t) { return true; };

// A pair joined to c as its own parts are joined (a + b + c, a || b || c) makes three parts
// alike, each met three times over as c. Taking c as the largest of three in series, so at
// least a third of their sum X, or the smallest in parallel, so at most three times X, meets
// each once and leaves far fewer c to try. `begin` and `end` are the c that can be that part
// of an X from `xLow` to `xHigh`.
template <Joint First>
struct ThreeAlike {
    ThreeAlike(const Shape& shape, std::span<const double> singles, double xLow, double xHigh)
        : alike((shape.inner == InnerKind::SeriesPair) == (First == Joint::Series) &&
                shape.inner != InnerKind::Single),
          end(singles.size()) {
        if (!alike) {
            return;
        }
        if constexpr (First == Joint::Series) {
            begin = static_cast<std::size_t>(
                std::lower_bound(singles.begin(), singles.end(), xLow / 3) - singles.begin());
        } else {
            end = static_cast<std::size_t>(
                std::upper_bound(singles.begin(), singles.end(), 3 * xHigh) - singles.begin());
        }
    }

    // Whether c (a stock index, as the pair's are) is the largest or smallest of the three.
    [[nodiscard]] bool Fits(PartPair pair, std::size_t c) const {
        if constexpr (First == Joint::Series) {
            return !alike || pair.second <= c;
        } else {
            return !alike || pair.first >= c;
        }
    }

    bool alike;
    std::size_t begin = 0;
    std::size_t end;
};

// The Y that the next few outer entries of a walk want, each one's lookup fetched from memory
// some probes ahead, so that the waits of a long run of probes overlap: first the index's
// entry, then, once that has come, the table's.
class WantedAhead {
  public:
    explicit WantedAhead(const PartTable& inner) : mInner(inner) {}

    // The Y the current entry wants. `further(k)` is the entry k steps on, or kNoEntry past the
    // end; `wantedOf(entry)` the Y an entry wants.
    template <typename Further, typename Wanted>
    [[nodiscard]] double Take(const Further& further, const Wanted& wantedOf) {
        if (mTaken == 0) {
            for (std::size_t k = 0; k < kIndexAhead; ++k) {
                Fetch(mTaken + k, further(k), wantedOf);
            }
        }
        const double own = mWanted[mTaken % kIndexAhead];
        Fetch(mTaken + kIndexAhead, further(kIndexAhead), wantedOf);
        const double soon = mWanted[(mTaken + kTableAhead) % kIndexAhead];
        mInner.index.PrefetchTable(mInner.values, soon);
        ++mTaken;
        return own;
    }

    static constexpr std::size_t kNoEntry = static_cast<std::size_t>(-1);

  private:
    static constexpr std::size_t kIndexAhead = 8;
    static constexpr std::size_t kTableAhead = 4;

    template <typename Wanted>
    void Fetch(std::size_t step, std::size_t entry, const Wanted& wantedOf) {
        double& slot = mWanted[step % kIndexAhead];
        slot = entry == kNoEntry ? std::numeric_limits<double>::quiet_NaN() : wantedOf(entry);
        mInner.index.PrefetchIndex(mInner.values, slot);
    }

    const PartTable& mInner;
    std::array<double, kIndexAhead> mWanted{};
    std::size_t mTaken = 0;
};

}  // namespace

const PartTable& SearchTables::Inner(InnerKind kind) const {
    switch (kind) {
        case InnerKind::Single:
            return singles;
        case InnerKind::SeriesPair:
            return series;
        case InnerKind::ParallelPair:
            break;
    }
    return parallel;
}

ShapeScan::ShapeScan(const Stock& stock, const SearchTables& tables, Milliohms target,
                     bool unlimited, std::stop_token stop)
    : mStock(stock),
      mTables(tables),
      mTarget(static_cast<double>(target)),
      mUnlimited(unlimited),
      mStop(std::move(stop)),
      mBest(kInfinity),
      mBound(kInfinity),
      mBoundAbs(kInfinity) {}

void ShapeScan::Run(std::span<const Shape> shapes, std::uint8_t index) {
    constexpr Joint kSer = Joint::Series;
    constexpr Joint kPar = Joint::Parallel;
    const Shape& shape = shapes[index];
    const PartTable& inner = mTables.Inner(shape.inner);
    if (inner.values.empty()) {
        return;
    }
    EndIfStopped(mStop);
    const bool series = shape.first == kSer;
    switch (shape.outer) {
        case OuterKind::None: {
            Probe(
                index, inner, {}, [](double y) { return y; }, mTarget, kEveryEntry);
            return;
        }
        case OuterKind::Single:
            return series ? RunSingles<kSer>(shape, index, inner)
                          : RunSingles<kPar>(shape, index, inner);
        case OuterKind::Pair:
            if (shape.outerPair == kSer) {
                return series ? RunPairs<kSer, kSer>(index, inner)
                              : RunPairs<kPar, kSer>(index, inner);
            }
            return series ? RunPairs<kSer, kPar>(index, inner) : RunPairs<kPar, kPar>(index, inner);
        case OuterKind::TwoSingles:
            if (shape.second == kSer) {
                return series ? RunTwoSingles<kSer, kSer>(shape, index, inner)
                              : RunTwoSingles<kPar, kSer>(shape, index, inner);
            }
            return series ? RunTwoSingles<kSer, kPar>(shape, index, inner)
                          : RunTwoSingles<kPar, kPar>(shape, index, inner);
    }
}

void ShapeScan::SetBound(double bound) {
    mBound = bound;
    mBoundAbs = bound * mTarget;
}

// Tries entries [begin, end) of an outer table in the order that reaches the band first:
// ascending for a series joint, whose small outer values leave room for Y, descending for a
// parallel one, whose large outer values do. The band [low(), high()] for the joined value
// narrows as candidates are found; once the rest of the entries cannot reach it, the walk ends.
// `visit(i, further)` tries entry i; further(k) is the entry k steps on, for looking ahead.
template <Joint J, typename LowEdge, typename HighEdge, typename Visit>
void ShapeScan::ForEachOuter(std::span<const double> values, std::size_t begin, std::size_t end,
                             double yLow, double yHigh, const LowEdge& low, const HighEdge& high,
                             const Visit& visit) {
    if constexpr (J == Joint::Series) {
        const double least = UnjoinOf<J>(low(), yHigh);
        begin = std::max(
            begin, static_cast<std::size_t>(std::lower_bound(values.begin(), values.end(), least) -
                                            values.begin()));
        for (std::size_t i = begin; i < end && JoinOf<J>(yLow, values[i]) <= high(); ++i) {
            if (++mTried % kOuterBetweenChecks == 0) {
                EndIfStopped(mStop);
            }
            visit(i, [&](std::size_t k) { return i + k < end ? i + k : WantedAhead::kNoEntry; });
        }
    } else {
        const double most = UnjoinOf<J>(high(), yLow);
        end = std::min(
            end, static_cast<std::size_t>(std::upper_bound(values.begin(), values.end(), most) -
                                          values.begin()));
        for (std::size_t i = end; i-- > begin && JoinOf<J>(yHigh, values[i]) >= low();) {
            if (++mTried % kOuterBetweenChecks == 0) {
                EndIfStopped(mStop);
            }
            visit(i, [&](std::size_t k) { return i >= begin + k ? i - k : WantedAhead::kNoEntry; });
        }
    }
}

template <Joint First>
void ShapeScan::RunSingles(const Shape& shape, std::uint8_t shapeIndex, const PartTable& inner) {
    const std::span<const double> singles = mTables.singles.values;
    const ThreeAlike<First> alike(shape, singles, Low(), High());
    const auto wantedOf = [&](std::size_t c) { return UnjoinOf<First>(mTarget, singles[c]); };
    WantedAhead ahead(inner);
    ForEachOuter<First>(
        singles, alike.begin, alike.end, inner.values.front(), inner.values.back(),
        [&] { return Low(); }, [&] { return High(); },
        [&](std::size_t c, const auto& further) {
            const double cValue = singles[c];
            Probe(
                shapeIndex, inner, {static_cast<std::uint16_t>(c), PartPair::kNone},
                [&](double y) { return JoinOf<First>(y, cValue); }, ahead.Take(further, wantedOf),
                [&](std::size_t entry) { return alike.Fits(inner.parts[entry], c); });
        });
}

template <Joint First, Joint OuterPair>
void ShapeScan::RunPairs(std::uint8_t shapeIndex, const PartTable& inner) {
    const PartTable& outer = OuterPair == Joint::Series ? mTables.series : mTables.parallel;
    std::size_t begin = 0;
    std::size_t end = outer.values.size();
    if (&outer == &inner) {
        std::tie(begin, end) = SparserHalf<First>(outer);
    }
    const auto wantedOf = [&](std::size_t i) { return UnjoinOf<First>(mTarget, outer.values[i]); };
    WantedAhead ahead(inner);
    ForEachOuter<First>(
        outer.values, begin, end, inner.values.front(), inner.values.back(), [&] { return Low(); },
        [&] { return High(); },
        [&](std::size_t i, const auto& further) {
            const double oValue = outer.values[i];
            Probe(
                shapeIndex, inner, outer.parts[i],
                [&](double y) { return JoinOf<First>(y, oValue); }, ahead.Take(further, wantedOf),
                kEveryEntry);
        });
}

// With both halves from one table each network is met twice over, so one of its halves is
// enough as the outer one: the smaller or the larger, whichever range of the table that could
// hold it is shorter. Entries [first, second) of `table`.
template <Joint First>
std::pair<std::size_t, std::size_t> ShapeScan::SparserHalf(const PartTable& table) const {
    const std::span<const double> values = table.values;
    const auto upTo = [&](double value) {
        return static_cast<std::size_t>(std::upper_bound(values.begin(), values.end(), value) -
                                        values.begin());
    };
    // In series the smaller half is at most V / 2 and the larger from V / 2 to V; in parallel
    // the larger is at least 2 V and the smaller from V to 2 V.
    std::pair<std::size_t, std::size_t> smaller{0, upTo(High() / 2)};
    std::pair<std::size_t, std::size_t> larger{table.LowerBound(Low() / 2), upTo(High())};
    if constexpr (First == Joint::Parallel) {
        larger = {table.LowerBound(2 * Low()), values.size()};
        smaller = {table.LowerBound(Low()), upTo(2 * High())};
    }
    const auto size = [](const std::pair<std::size_t, std::size_t>& range) {
        return range.second > range.first ? range.second - range.first : 0;
    };
    return size(smaller) <= size(larger) ? smaller : larger;
}

template <Joint First, Joint Second>
void ShapeScan::RunTwoSingles(const Shape& shape, std::uint8_t shapeIndex, const PartTable& inner) {
    const std::span<const double> singles = mTables.singles.values;
    const double yLow = inner.values.front();
    const double yHigh = inner.values.back();
    // Y joined with c is the inner value that d meets.
    ForEachOuter<Second>(
        singles, 0, singles.size(), JoinOf<First>(yLow, singles.front()),
        JoinOf<First>(yHigh, singles.back()), [&] { return Low(); }, [&] { return High(); },
        [&](std::size_t d, const auto&) {
            const double dValue = singles[d];
            const double xWanted = UnjoinOf<Second>(mTarget, dValue);
            const auto xLow = [&] { return UnjoinOf<Second>(Low(), dValue); };
            const auto xHigh = [&] { return UnjoinOf<Second>(High(), dValue); };
            const ThreeAlike<First> alike(shape, singles, xLow(), xHigh());
            const auto wantedOf = [&](std::size_t c) {
                return UnjoinOf<First>(xWanted, singles[c]);
            };
            WantedAhead ahead(inner);
            ForEachOuter<First>(
                singles, alike.begin, alike.end, yLow, yHigh, xLow, xHigh,
                [&](std::size_t c, const auto& further) {
                    const double cValue = singles[c];
                    Probe(
                        shapeIndex, inner,
                        {static_cast<std::uint16_t>(c), static_cast<std::uint16_t>(d)},
                        [&](double y) { return JoinOf<Second>(JoinOf<First>(y, cValue), dValue); },
                        ahead.Take(further, wantedOf),
                        [&](std::size_t entry) { return alike.Fits(inner.parts[entry], c); });
                });
        });
}

// Looks at the entries of `inner` on both sides of `wanted`, the Y that `value` maps onto the
// target, outward until their networks leave the kept band; keeps those that `fits`.
template <typename Value, typename Fits>
void ShapeScan::Probe(std::uint8_t shape, const PartTable& inner, PartPair outer,
                      const Value& value, double wanted, const Fits& fits) {
    if (!mUnlimited && !InStock({}, outer)) {
        return;
    }
    const std::span<const double> ys = inner.values;
    const std::size_t split = inner.LowerBound(wanted);
    for (std::size_t j = split; j-- > 0;) {
        const double v = value(ys[j]);
        if (std::abs(v - mTarget) > mBoundAbs) {
            break;
        }
        Keep(shape, inner, j, outer, v, fits(j));
    }
    for (std::size_t j = split; j < ys.size(); ++j) {
        const double v = value(ys[j]);
        if (std::abs(v - mTarget) > mBoundAbs) {
            break;
        }
        Keep(shape, inner, j, outer, v, fits(j));
    }
}

// Keeps a network within the kept band when the stock holds its parts. One that `fits` not is
// met again in another form and kept then, but narrows the band now.
void ShapeScan::Keep(std::uint8_t shape, const PartTable& inner, std::size_t entry, PartPair outer,
                     double value, bool fits) {
    if (!mUnlimited && !InStock(inner.parts[entry], outer)) {
        return;
    }
    const double error = std::abs(value - mTarget) / mTarget;
    if (fits) {
        mCandidates.push_back({error, shape, static_cast<std::uint32_t>(entry), outer});
    }
    if (error < mBest) {
        mBest = error;
        SetBound(mBest + kKeptShare * (1 + mBest));
    }
    if (mCandidates.size() >= mPruneAt) {
        std::erase_if(mCandidates, [&](const Candidate& c) { return c.error > mBound; });
        mPruneAt = std::max<std::size_t>(1024, mCandidates.size() * 2);
    }
}

bool ShapeScan::InStock(PartPair inner, PartPair outer) const {
    const std::array<std::uint16_t, 4> used = {inner.first, inner.second, outer.first,
                                               outer.second};
    for (const std::uint16_t part : used) {
        if (part != PartPair::kNone &&
            std::count(used.begin(), used.end(), part) > mStock.Count(part)) {
            return false;
        }
    }
    return true;
}

}  // namespace zorvane
