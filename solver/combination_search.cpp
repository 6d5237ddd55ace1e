#include "combination_search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "part_tables.h"

namespace zorvane {
namespace {

// Each network of k parts is one or two parts from a sorted table (the inner value Y) joined with
// the rest of its parts (the outer parts), and its resistance grows with Y. So for each choice of
// outer parts the best Y lies next to the one value that would meet the target, found by binary
// search: a few million steps for four parts where trying every network takes 10^13.

enum class InnerKind { Single, SeriesPair, ParallelPair };

enum class OuterKind {
    None,        // the network is Y
    Single,      // Y joined with one part c
    Pair,        // Y joined with a pair from a table
    TwoSingles,  // Y joined with c, that joined with d
};

struct Shape {
    InnerKind inner;
    OuterKind outer;
    Joint first = Joint::Series;      // how Y meets the outer part or pair
    Joint second = Joint::Series;     // TwoSingles: how that meets d
    Joint outerPair = Joint::Series;  // Pair: the outer table's joint
};

constexpr Joint kSer = Joint::Series;
constexpr Joint kPar = Joint::Parallel;

// Every arrangement once at least (2, 4 and 10 of them for two, three and four parts).
constexpr std::array<Shape, 1> kOnePart = {{{InnerKind::Single, OuterKind::None}}};
constexpr std::array<Shape, 2> kTwoParts = {{
    {InnerKind::Single, OuterKind::Single, kSer},
    {InnerKind::Single, OuterKind::Single, kPar},
}};
constexpr std::array<Shape, 4> kThreeParts = {{
    {InnerKind::SeriesPair, OuterKind::Single, kSer},    // a + b + c
    {InnerKind::SeriesPair, OuterKind::Single, kPar},    // (a + b) || c
    {InnerKind::ParallelPair, OuterKind::Single, kSer},  // (a || b) + c
    {InnerKind::ParallelPair, OuterKind::Single, kPar},  // a || b || c
}};
constexpr std::array<Shape, 10> kFourParts = {{
    {InnerKind::SeriesPair, OuterKind::Pair, kSer, kSer, kSer},    // a + b + c + d
    {InnerKind::ParallelPair, OuterKind::Pair, kPar, kSer, kPar},  // a || b || c || d
    {InnerKind::ParallelPair, OuterKind::Pair, kSer, kSer, kSer},  // (a || b) + c + d
    {InnerKind::SeriesPair, OuterKind::Pair, kPar, kSer, kPar},    // (a + b) || c || d
    {InnerKind::ParallelPair, OuterKind::Pair, kSer, kSer, kPar},  // (a || b) + (c || d)
    {InnerKind::SeriesPair, OuterKind::Pair, kPar, kSer, kSer},    // (a + b) || (c + d)
    {InnerKind::ParallelPair, OuterKind::TwoSingles, kPar, kSer},  // (a || b || c) + d
    {InnerKind::SeriesPair, OuterKind::TwoSingles, kSer, kPar},    // (a + b + c) || d
    {InnerKind::ParallelPair, OuterKind::TwoSingles, kSer, kPar},  // ((a || b) + c) || d
    {InnerKind::SeriesPair, OuterKind::TwoSingles, kPar, kSer},    // ((a + b) || c) + d
}};

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Candidates are kept this far beyond the best error found so far, far more than the rounding of
// the search's own arithmetic, so that every network whose error ties survives to be judged on
// its exact parts.
constexpr double kKeptShare = 1e-10;

// The Y that joined with `other` gives `value`; +infinity when no Y reaches it, and anything
// not above zero when every Y overshoots.
[[nodiscard]] double Unjoin(Joint joint, double value, double other) {
    if (joint == Joint::Series) {
        return value - other;
    }
    if (value <= 0) {
        return value;
    }
    if (value >= other) {
        return kInfinity;
    }
    return 1 / (1 / value - 1 / other);
}

struct Candidate {
    double error = 0;
    std::uint8_t shape = 0;
    std::uint32_t inner = 0;  // entry of the inner table
    PartPair outer;
};

class Search {
  public:
    Search(const Stock& stock, Milliohms target, int maxParts)
        : mStock(stock), mTarget(static_cast<double>(target)), mTargetMilliohms(target) {
        // A stock that holds every value as often as a network can use it needs no counting.
        mUnlimited = true;
        for (std::size_t i = 0; i < stock.Size(); ++i) {
            mUnlimited = mUnlimited && stock.Count(i) >= maxParts;
        }
        mSingles = SingleTable(stock);
    }

    [[nodiscard]] std::optional<Combination> Best(int parts) {
        mCandidates.clear();
        mBest = kInfinity;
        mBound = kInfinity;
        mPruneAt = 1024;
        // The pair tables are the costly part, so a target met by one or two parts never
        // builds them.
        if (parts >= 3 && mSeries.values.empty()) {
            mSeries = PairTable(mStock, Joint::Series);
            mParallel = PairTable(mStock, Joint::Parallel);
        }
        switch (parts) {
            case 1:
                Run(kOnePart);
                break;
            case 2:
                Run(kTwoParts);
                break;
            case 3:
                Run(kThreeParts);
                break;
            case 4:
                Run(kFourParts);
                break;
            default:
                throw std::invalid_argument("a network has 1 to 4 parts");
        }
        if (mCandidates.empty()) {
            return std::nullopt;
        }
        return Judge();
    }

  private:
    template <std::size_t N>
    void Run(const std::array<Shape, N>& shapes) {
        mShapes = shapes.data();
        for (std::size_t i = 0; i < N; ++i) {
            RunShape(static_cast<std::uint8_t>(i));
        }
    }

    [[nodiscard]] const PartTable& InnerTable(InnerKind kind) const {
        switch (kind) {
            case InnerKind::Single:
                return mSingles;
            case InnerKind::SeriesPair:
                return mSeries;
            case InnerKind::ParallelPair:
                break;
        }
        return mParallel;
    }

    void RunShape(std::uint8_t shapeIndex) {
        const Shape& shape = mShapes[shapeIndex];
        const PartTable& inner = InnerTable(shape.inner);
        if (inner.values.empty()) {
            return;
        }
        switch (shape.outer) {
            case OuterKind::None:
                Probe(
                    shapeIndex, inner, {}, [](double y) { return y; }, mTarget);
                break;
            case OuterKind::Single:
                for (std::size_t c = 0; c < mStock.Size(); ++c) {
                    const double cValue = mSingles.values[c];
                    Probe(
                        shapeIndex, inner, {static_cast<std::uint16_t>(c), PartPair::kNone},
                        [&](double y) { return Join(shape.first, y, cValue); },
                        Unjoin(shape.first, mTarget, cValue));
                }
                break;
            case OuterKind::Pair: {
                const PartTable& outer = shape.outerPair == Joint::Series ? mSeries : mParallel;
                for (std::size_t i = 0; i < outer.values.size(); ++i) {
                    const double oValue = outer.values[i];
                    Probe(
                        shapeIndex, inner, outer.parts[i],
                        [&](double y) { return Join(shape.first, y, oValue); },
                        Unjoin(shape.first, mTarget, oValue));
                }
                break;
            }
            case OuterKind::TwoSingles:
                for (std::size_t c = 0; c < mStock.Size(); ++c) {
                    const double cValue = mSingles.values[c];
                    for (std::size_t d = 0; d < mStock.Size(); ++d) {
                        const double dValue = mSingles.values[d];
                        Probe(
                            shapeIndex, inner,
                            {static_cast<std::uint16_t>(c), static_cast<std::uint16_t>(d)},
                            [&](double y) {
                                return Join(shape.second, Join(shape.first, y, cValue), dValue);
                            },
                            Unjoin(shape.first, Unjoin(shape.second, mTarget, dValue), cValue));
                    }
                }
                break;
        }
    }

    [[nodiscard]] double ErrorOf(double value) const { return std::abs(value - mTarget) / mTarget; }

    // Looks at the entries of `inner` on both sides of `wanted`, the Y that `value` maps onto
    // the target, outward until their error leaves the kept band.
    template <typename Value>
    void Probe(std::uint8_t shape, const PartTable& inner, PartPair outer, const Value& value,
               double wanted) {
        const std::vector<double>& ys = inner.values;
        if (!mUnlimited && !InStock({}, outer)) {
            return;
        }
        // The whole table falls short or overshoots: nothing here can beat what is kept.
        if (ErrorOf(value(ys.front())) > mBound && value(ys.front()) > mTarget) {
            return;
        }
        if (ErrorOf(value(ys.back())) > mBound && value(ys.back()) < mTarget) {
            return;
        }
        const auto split =
            static_cast<std::size_t>(std::lower_bound(ys.begin(), ys.end(), wanted) - ys.begin());
        for (std::size_t j = split; j-- > 0;) {
            if (!Offer(shape, inner, j, outer, value(ys[j]))) {
                break;
            }
        }
        for (std::size_t j = split; j < ys.size(); ++j) {
            if (!Offer(shape, inner, j, outer, value(ys[j]))) {
                break;
            }
        }
    }

    // Keeps the network when its error is in the kept band and the stock holds its parts;
    // false once the error has left the band, which ends the walk in that direction.
    [[nodiscard]] bool Offer(std::uint8_t shape, const PartTable& inner, std::size_t entry,
                             PartPair outer, double value) {
        const double error = ErrorOf(value);
        if (error > mBound) {
            return false;
        }
        if (!mUnlimited && !InStock(inner.parts[entry], outer)) {
            return true;
        }
        mCandidates.push_back({error, shape, static_cast<std::uint32_t>(entry), outer});
        if (error < mBest) {
            mBest = error;
            mBound = mBest + kKeptShare * (1 + mBest);
        }
        if (mCandidates.size() >= mPruneAt) {
            std::erase_if(mCandidates, [&](const Candidate& c) { return c.error > mBound; });
            mPruneAt = std::max<std::size_t>(1024, mCandidates.size() * 2);
        }
        return true;
    }

    [[nodiscard]] bool InStock(PartPair inner, PartPair outer) const {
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

    [[nodiscard]] Network PartNetwork(std::uint16_t index) const {
        return Network::Part(mStock.Value(index));
    }

    [[nodiscard]] Network Rebuild(const Candidate& candidate) const {
        const Shape& shape = mShapes[candidate.shape];
        const PartPair innerParts = InnerTable(shape.inner).parts[candidate.inner];
        Network y =
            shape.inner == InnerKind::Single
                ? PartNetwork(innerParts.first)
                : Network::Joined(shape.inner == InnerKind::SeriesPair ? kSer : kPar,
                                  {PartNetwork(innerParts.first), PartNetwork(innerParts.second)});
        const PartPair outer = candidate.outer;
        switch (shape.outer) {
            case OuterKind::None:
                return y;
            case OuterKind::Single:
                return Network::Joined(shape.first, {std::move(y), PartNetwork(outer.first)});
            case OuterKind::Pair:
                return Network::Joined(
                    shape.first,
                    {std::move(y), Network::Joined(shape.outerPair, {PartNetwork(outer.first),
                                                                     PartNetwork(outer.second)})});
            case OuterKind::TwoSingles:
                break;
        }
        return Network::Joined(
            shape.second, {Network::Joined(shape.first, {std::move(y), PartNetwork(outer.first)}),
                           PartNetwork(outer.second)});
    }

    [[nodiscard]] Combination Judge() const {
        std::vector<Combination> answers;
        for (const Candidate& candidate : mCandidates) {
            if (candidate.error <= mBound) {
                answers.push_back(CombinationFor(Rebuild(candidate), mTargetMilliohms));
            }
        }
        return BestOf(answers);
    }

    const Stock& mStock;
    double mTarget;
    Milliohms mTargetMilliohms;
    bool mUnlimited = false;
    PartTable mSingles;
    PartTable mSeries;
    PartTable mParallel;
    const Shape* mShapes = nullptr;
    std::vector<Candidate> mCandidates;
    double mBest = kInfinity;
    double mBound = kInfinity;
    std::size_t mPruneAt = 1024;
};

}  // namespace

std::optional<Combination> BestCombination(const Stock& stock, Milliohms target, int parts) {
    if (target <= 0) {
        throw std::invalid_argument("the target must be above zero");
    }
    if (parts < 1 || parts > kMaxNetworkParts) {
        throw std::invalid_argument("a network has 1 to 4 parts");
    }
    return Search(stock, target, parts).Best(parts);
}

std::vector<Combination> BestCombinations(const Stock& stock, Milliohms target, int maxParts) {
    if (target <= 0) {
        throw std::invalid_argument("the target must be above zero");
    }
    if (maxParts < 1 || maxParts > kMaxNetworkParts) {
        throw std::invalid_argument("a network has 1 to 4 parts");
    }
    Search search(stock, target, maxParts);
    std::vector<Combination> answers;
    for (int parts = 1; parts <= maxParts; ++parts) {
        std::optional<Combination> best = search.Best(parts);
        if (!best) {
            continue;
        }
        answers.push_back(std::move(*best));
        if (answers.back().exact) {
            break;
        }
    }
    return answers;
}

}  // namespace zorvane
