#include "divider_search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "combination.h"
#include "part_tables.h"

namespace zorvane {
namespace {

// Candidates are kept this far beyond the best error so far: far more than the rounding of the
// doubles, so every divider whose error ties is judged.
constexpr double kKeptShare = 1e-10;

// One leg's possible values, smallest first: single parts and, for two-part legs, series and
// parallel pairs. `joint` tells a pair's joint.
struct LegTable {
    std::vector<double> values;
    std::vector<PartPair> parts;
    std::vector<Joint> joints;
};

[[nodiscard]] LegTable Legs(const Stock& stock, int legParts) {
    std::vector<std::tuple<double, PartPair, Joint>> entries;
    const PartTable singles = SingleTable(stock);
    for (std::size_t i = 0; i < singles.values.size(); ++i) {
        entries.emplace_back(singles.values[i], singles.parts[i], Joint::Series);
    }
    if (legParts == 2) {
        for (const Joint joint : {Joint::Series, Joint::Parallel}) {
            const PartTable pairs = PairTable(stock, joint);
            for (std::size_t i = 0; i < pairs.values.size(); ++i) {
                entries.emplace_back(pairs.values[i], pairs.parts[i], joint);
            }
        }
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return std::get<0>(a) < std::get<0>(b); });
    LegTable table;
    for (const auto& [value, parts, joint] : entries) {
        table.values.push_back(value);
        table.parts.push_back(parts);
        table.joints.push_back(joint);
    }
    return table;
}

// Totals as near the impedance as each other, but for the rounding of parallel legs' doubles.
[[nodiscard]] bool MissTies(double miss, double nearest) {
    return miss <= nearest + kDividerMissShare * (1 + nearest);
}

[[nodiscard]] int PartsIn(PartPair parts) {
    return parts.second == PartPair::kNone ? 1 : 2;
}

struct Candidate {
    double error;
    std::uint32_t top;
    std::uint32_t bottom;
};

class Search {
  public:
    Search(const Stock& stock, double ratio, Milliohms impedance, int legParts)
        : mStock(stock),
          mRatio(ratio),
          mImpedance(static_cast<double>(impedance)),
          mLegParts(legParts),
          mLegs(Legs(stock, legParts)) {}

    [[nodiscard]] std::optional<Divider> Best() {
        const std::vector<double>& values = mLegs.values;
        for (std::size_t bottom = 0; bottom < values.size(); ++bottom) {
            const double wanted = values[bottom] * (1 - mRatio) / mRatio;
            const auto split = static_cast<std::size_t>(
                std::lower_bound(values.begin(), values.end(), wanted) - values.begin());
            for (std::size_t top = split; top-- > 0;) {
                if (!Offer(top, bottom)) {
                    break;
                }
            }
            for (std::size_t top = split; top < values.size(); ++top) {
                if (!Offer(top, bottom)) {
                    break;
                }
            }
        }
        if (mCandidates.empty()) {
            return std::nullopt;
        }
        return Judge();
    }

  private:
    [[nodiscard]] double RatioOf(std::size_t top, std::size_t bottom) const {
        return mLegs.values[bottom] / (mLegs.values[top] + mLegs.values[bottom]);
    }

    [[nodiscard]] double ErrorOf(std::size_t top, std::size_t bottom) const {
        return std::abs(RatioOf(top, bottom) - mRatio) / mRatio;
    }

    // Keeps the divider when its error is in the kept band and the stock can fill it; false
    // once the error has left the band, which ends the walk in that direction.
    [[nodiscard]] bool Offer(std::size_t top, std::size_t bottom) {
        const double error = ErrorOf(top, bottom);
        if (error > mBound) {
            return false;
        }
        const PartPair a = mLegs.parts[top];
        const PartPair b = mLegs.parts[bottom];
        if ((mLegParts == 2 && PartsIn(a) + PartsIn(b) < 3) || !InStock(a, b)) {
            return true;
        }
        mCandidates.push_back(
            {error, static_cast<std::uint32_t>(top), static_cast<std::uint32_t>(bottom)});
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

    [[nodiscard]] double Miss(const Candidate& c) const {
        return std::abs(mLegs.values[c.top] + mLegs.values[c.bottom] - mImpedance);
    }

    [[nodiscard]] auto Key(const Candidate& c) const {
        return std::make_tuple(PartsIn(mLegs.parts[c.top]) + PartsIn(mLegs.parts[c.bottom]),
                               mLegs.values[c.top], c.error, c.top, c.bottom);
    }

    [[nodiscard]] Network Leg(std::size_t entry) const {
        const PartPair parts = mLegs.parts[entry];
        if (parts.second == PartPair::kNone) {
            return Network::Part(mStock.Value(parts.first));
        }
        return Network::Joined(mLegs.joints[entry], {Network::Part(mStock.Value(parts.first)),
                                                     Network::Part(mStock.Value(parts.second))});
    }

    [[nodiscard]] Divider Judge() const {
        double smallest = std::numeric_limits<double>::infinity();
        for (const Candidate& c : mCandidates) {
            smallest = std::min(smallest, c.error);
        }
        double nearest = std::numeric_limits<double>::infinity();
        for (const Candidate& c : mCandidates) {
            if (TiesWith(c.error, smallest)) {
                nearest = std::min(nearest, Miss(c));
            }
        }
        const Candidate* best = nullptr;
        for (const Candidate& c : mCandidates) {
            if (TiesWith(c.error, smallest) && MissTies(Miss(c), nearest) &&
                (best == nullptr || Key(c) < Key(*best))) {
                best = &c;
            }
        }
        const double ratio = RatioOf(best->top, best->bottom);
        return {Leg(best->top), Leg(best->bottom), ratio, (ratio - mRatio) / mRatio};
    }

    const Stock& mStock;
    double mRatio;
    double mImpedance;
    int mLegParts;
    LegTable mLegs;
    std::vector<Candidate> mCandidates;
    double mBest = std::numeric_limits<double>::infinity();
    double mBound = std::numeric_limits<double>::infinity();
    std::size_t mPruneAt = 1024;
};

}  // namespace

std::optional<Divider> BestDivider(const Stock& stock, double ratio, Milliohms impedance,
                                   int legParts) {
    if (!(ratio > 0 && ratio < 1)) {
        throw std::invalid_argument("a divider's ratio lies between 0 and 1");
    }
    if (legParts != 1 && legParts != 2) {
        throw std::invalid_argument("a divider's leg has one or two parts");
    }
    return Search(stock, ratio, impedance, legParts).Best();
}

}  // namespace zorvane
