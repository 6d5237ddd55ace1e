#include "divider_search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include "bucket_sort.h"
#include "exact_value.h"
#include "part_tables.h"
#include "search_stop.h"
#include "value_index.h"

namespace zorvane {
namespace {

// Far more than the rounding of a leg's double and of a divider's ratio and total worked out
// from them, so doubles decide only where they cannot be wrong and exact values decide the rest.
constexpr double kRoundingShare = 1e-12;

// How many bottom legs the search tries between looks at its stop token.
constexpr std::size_t kBottomsBetweenChecks = 64;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The parts of one leg: one part, or two joined by `joint`.
struct LegParts {
    PartPair parts;
    Joint joint = Joint::Series;
};

// Every leg of at most the largest value a divider can use, smallest first.
struct LegTable {
    std::vector<double> values;
    std::vector<LegParts> legs;
    ValueIndex index;

    [[nodiscard]] std::size_t LowerBound(double wanted) const {
        return index.LowerBound(values, wanted);
    }
};

// larger <= kLegPartsFactor * smaller, without overflow.
[[nodiscard]] bool WithinLegFactor(Milliohms smaller, Milliohms larger) {
    const Milliohms least = larger / kLegPartsFactor + (larger % kLegPartsFactor != 0 ? 1 : 0);
    return smaller >= least;
}

[[nodiscard]] LegTable Legs(const Stock& stock, int legParts, double largest,
                            const std::stop_token& stop) {
    LegTable table;
    for (std::size_t i = 0; i < stock.Size(); ++i) {
        EndIfStopped(stop);
        const Milliohms a = stock.Value(i);
        const auto first = static_cast<std::uint16_t>(i);
        if (static_cast<double>(a) <= largest) {
            table.values.push_back(static_cast<double>(a));
            table.legs.push_back({{first, PartPair::kNone}});
        }
        if (legParts < 2) {
            continue;
        }
        for (std::size_t j = stock.Count(i) >= 2 ? i : i + 1;
             j < stock.Size() && WithinLegFactor(a, stock.Value(j)); ++j) {
            const PartPair pair{first, static_cast<std::uint16_t>(j)};
            for (const Joint joint : {Joint::Series, Joint::Parallel}) {
                const double value =
                    Join(joint, static_cast<double>(a), static_cast<double>(stock.Value(j)));
                if (value <= largest) {
                    table.values.push_back(value);
                    table.legs.push_back({pair, joint});
                }
            }
        }
    }
    table.index = SortAlong(table.values, table.legs, stop);
    return table;
}

[[nodiscard]] int PartsIn(const LegParts& leg) {
    return leg.parts.second == PartPair::kNone ? 1 : 2;
}

// A divider found, with what decides between dividers.
struct Candidate {
    std::size_t top = 0;
    std::size_t bottom = 0;
    double error = 0;  // |ratio - wanted| / wanted, from doubles
    double miss = 0;   // |top + bottom - impedance|, from doubles
    int parts = 0;
};

// What decides between dividers of equal ratio error and parts, worked out exactly.
struct ExactFigures {
    ExactValue error;  // |ratio - wanted|
    ExactValue miss;
    ExactValue top;
};

class Search {
  public:
    Search(const Stock& stock, const DividerAim& aim, int legParts, std::stop_token stop)
        : mStock(stock),
          mRatio(aim.ratio.get_d()),
          mImpedance(static_cast<double>(aim.impedance)),
          mLowTotal(mImpedance / aim.spread.get_d()),
          mHighTotal(mImpedance * aim.spread.get_d()),
          mExactRatio(aim.ratio),
          mExactImpedance(ExactPart(aim.impedance)),
          mExactLowTotal(mExactImpedance / aim.spread),
          mExactHighTotal(mExactImpedance * aim.spread),
          mStop(std::move(stop)) {
        // A stock that holds every value as often as a divider can use it needs no counting.
        mUnlimited = true;
        for (std::size_t i = 0; i < stock.Size(); ++i) {
            mUnlimited = mUnlimited && stock.Count(i) >= 2 * legParts;
        }
        mLegs = Legs(stock, legParts, mHighTotal * (1 + kRoundingShare), mStop);
    }

    [[nodiscard]] std::optional<Divider> Best() {
        // Bottoms near the one that meets the ratio at the impedance first, then outward, so
        // that a near divider is found at once and most others are turned away at one look.
        const std::vector<double>& values = mLegs.values;
        const std::size_t start = mLegs.LowerBound(mRatio * mImpedance);
        for (std::size_t side = 0; side < start || start + side < values.size(); ++side) {
            if (side % kBottomsBetweenChecks == 0) {
                EndIfStopped(mStop);
            }
            if (start + side < values.size()) {
                TryBottom(start + side);
            }
            if (side < start) {
                TryBottom(start - side - 1);
            }
        }
        if (!mBest) {
            return std::nullopt;
        }
        const ExactValue top = ExactLeg(mBest->top);
        const ExactValue bottom = ExactLeg(mBest->bottom);
        ExactValue ratio = bottom / (top + bottom);
        ExactValue error = (ratio - mExactRatio) / mExactRatio;
        return Divider{LegNetwork(mBest->top), LegNetwork(mBest->bottom), std::move(ratio),
                       std::move(error)};
    }

  private:
    void TryBottom(std::size_t bottom) {
        const double b = mLegs.values[bottom];
        // The tops that keep the total within the spread, and a few just outside, which
        // InSpread settles exactly.
        const std::size_t low = mLegs.LowerBound(mLowTotal * (1 - 2 * kRoundingShare) - b);
        const std::size_t high = mLegs.LowerBound(mHighTotal * (1 + 2 * kRoundingShare) - b);
        const std::size_t split =
            std::clamp(mLegs.LowerBound(b * (1 - mRatio) / mRatio), low, high);
        for (std::size_t top = split; top-- > low;) {
            if (!Offer(top, bottom)) {
                break;
            }
        }
        for (std::size_t top = split; top < high; ++top) {
            if (!Offer(top, bottom)) {
                break;
            }
        }
    }

    // Weighs the divider when its error is near enough the best so far and the stock can fill
    // it within the spread; false once the error has left that band, which ends the walk in
    // that direction.
    [[nodiscard]] bool Offer(std::size_t top, std::size_t bottom) {
        const double t = mLegs.values[top];
        const double b = mLegs.values[bottom];
        const double error = std::abs(b / (t + b) - mRatio) / mRatio;
        if (error > mBound) {
            return false;
        }
        const LegParts& topLeg = mLegs.legs[top];
        const LegParts& bottomLeg = mLegs.legs[bottom];
        if ((!mUnlimited && !InStock(topLeg.parts, bottomLeg.parts)) || !InSpread(top, bottom)) {
            return true;
        }
        Consider({top, bottom, error, std::abs(t + b - mImpedance),
                  PartsIn(topLeg) + PartsIn(bottomLeg)});
        return true;
    }

    // Keeps the candidate when it beats the best so far. Doubles settle it where their rounding
    // cannot matter; exact values, worked out only then, where it could.
    void Consider(const Candidate& candidate) {
        if (mBest) {
            const double margin = 2 * kRoundingShare * (1 + mBest->error);
            if (candidate.error >= mBest->error - margin) {
                const ExactFigures& best = BestFigures();
                // Nothing beats an exact ratio, so against one only a tie with fewer parts or a
                // total nearer the impedance can win.
                if (sgn(best.error) == 0 &&
                    (candidate.parts > mBest->parts ||
                     (candidate.parts == mBest->parts &&
                      candidate.miss >
                          mBest->miss +
                              2 * kRoundingShare * (mImpedance + candidate.miss + mBest->miss)))) {
                    return;
                }
                ExactFigures figures = Figures(candidate);
                if (!Before(candidate, figures, *mBest, best)) {
                    return;
                }
                mBestFigures = std::move(figures);
            } else {
                mBestFigures.reset();
            }
        }
        mBest = candidate;
        mBound = candidate.error + 2 * kRoundingShare * (1 + candidate.error);
    }

    [[nodiscard]] const ExactFigures& BestFigures() {
        if (!mBestFigures) {
            mBestFigures = Figures(*mBest);
        }
        return *mBestFigures;
    }

    [[nodiscard]] ExactFigures Figures(const Candidate& candidate) const {
        const ExactValue top = ExactLeg(candidate.top);
        const ExactValue bottom = ExactLeg(candidate.bottom);
        const ExactValue total = top + bottom;
        return {abs(bottom / total - mExactRatio), abs(total - mExactImpedance), top};
    }

    // Whether `a` is the better divider, in the order BestDivider gives.
    [[nodiscard]] bool Before(const Candidate& a, const ExactFigures& aFigures, const Candidate& b,
                              const ExactFigures& bFigures) const {
        if (const int order = cmp(aFigures.error, bFigures.error); order != 0) {
            return order < 0;
        }
        if (a.parts != b.parts) {
            return a.parts < b.parts;
        }
        if (const int order = cmp(aFigures.miss, bFigures.miss); order != 0) {
            return order < 0;
        }
        if (const int order = cmp(aFigures.top, bFigures.top); order != 0) {
            return order < 0;
        }
        const Network aTop = LegNetwork(a.top);
        const Network bTop = LegNetwork(b.top);
        if (aTop != bTop) {
            return aTop < bTop;
        }
        return LegNetwork(a.bottom) < LegNetwork(b.bottom);
    }

    // Whether top + bottom lies within the spread: by the doubles where they are clear, else
    // exactly.
    [[nodiscard]] bool InSpread(std::size_t top, std::size_t bottom) const {
        const double total = mLegs.values[top] + mLegs.values[bottom];
        const double near = kRoundingShare * total;
        if (total > mLowTotal + near && total < mHighTotal - near) {
            return true;
        }
        if (total < mLowTotal - near || total > mHighTotal + near) {
            return false;
        }
        const ExactValue exact = ExactLeg(top) + ExactLeg(bottom);
        return exact >= mExactLowTotal && exact <= mExactHighTotal;
    }

    [[nodiscard]] bool InStock(PartPair a, PartPair b) const {
        const std::array<std::uint16_t, 4> used = {a.first, a.second, b.first, b.second};
        for (const std::uint16_t part : used) {
            if (part != PartPair::kNone &&
                std::count(used.begin(), used.end(), part) > mStock.Count(part)) {
                return false;
            }
        }
        return true;
    }

    [[nodiscard]] ExactValue ExactLeg(std::size_t entry) const {
        const LegParts& leg = mLegs.legs[entry];
        const ExactValue first = ExactPart(mStock.Value(leg.parts.first));
        if (leg.parts.second == PartPair::kNone) {
            return first;
        }
        return ExactJoin(leg.joint, first, ExactPart(mStock.Value(leg.parts.second)));
    }

    [[nodiscard]] Network LegNetwork(std::size_t entry) const {
        const LegParts& leg = mLegs.legs[entry];
        Network first = Network::Part(mStock.Value(leg.parts.first));
        if (leg.parts.second == PartPair::kNone) {
            return first;
        }
        return Network::Joined(leg.joint,
                               {std::move(first), Network::Part(mStock.Value(leg.parts.second))});
    }

    const Stock& mStock;
    double mRatio;
    double mImpedance;
    double mLowTotal;
    double mHighTotal;
    ExactValue mExactRatio;
    ExactValue mExactImpedance;
    ExactValue mExactLowTotal;
    ExactValue mExactHighTotal;
    std::stop_token mStop;
    bool mUnlimited = false;
    LegTable mLegs;
    std::optional<Candidate> mBest;
    std::optional<ExactFigures> mBestFigures;
    double mBound = kInfinity;
};

}  // namespace

std::optional<Divider> BestDivider(const Stock& stock, const DividerAim& aim, int legParts) {
    return BestDivider(stock, aim, legParts, {}).Value();
}

SearchOutcome<std::optional<Divider>> BestDivider(const Stock& stock, const DividerAim& aim,
                                                  int legParts, std::stop_token stop) {
    if (!(sgn(aim.ratio) > 0 && aim.ratio < 1)) {
        throw std::invalid_argument("a divider's ratio lies between 0 and 1");
    }
    if (aim.impedance <= 0) {
        throw std::invalid_argument("a divider's impedance is above zero");
    }
    if (!(aim.spread >= 1)) {
        throw std::invalid_argument("a divider's spread is a factor of at least 1");
    }
    if (legParts != 1 && legParts != 2) {
        throw std::invalid_argument("a divider's leg has one or two parts");
    }
    try {
        return SearchOutcome(Search(stock, aim, legParts, std::move(stop)).Best());
    } catch (const SearchStopped&) {
        return SearchOutcome<std::optional<Divider>>::Stopped();
    }
}

}  // namespace zorvane
