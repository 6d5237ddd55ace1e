/*
 * Finds the network of each part count that comes nearest a target resistance. The public
 * functions check the request, then build one Search, whose tables are filled as needed and kept
 * from one count to the next. For a count, Best scans the shapes for candidates held as table
 * indices, drops those outside the final error bound, rebuilds the rest as networks and lets
 * BestFor choose. A requested stop travels up as SearchStopped and becomes a stopped outcome.
 */
#include "combination_search.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "network_shapes.h"
#include "part_tables.h"
#include "search_stop.h"
#include "shape_scan.h"
#include "side_by_side.h"

namespace zorvane {
namespace {

// The search for one target over one stock, part count after part count: the tables are made
// once, each count's shapes are scanned, by two threads for four parts, and the candidates
// that come within a hair of the least error are judged on their exact values.
class Search {
  public:
    Search(const Stock& stock, Milliohms target, int maxParts, std::stop_token stop)
        : mStock(stock), mTarget(target), mStop(std::move(stop)) {
        // A stock that holds every value as often as a network can use it needs no counting.
        mUnlimited = true;
        for (std::size_t i = 0; i < stock.Size(); ++i) {
            // One value can fill every place in a network, so each count is held against maxParts:
            // with maxParts 4, counts of 4 and 3 leave this false.
            mUnlimited = mUnlimited && stock.Count(i) >= maxParts;
        }
        mTables.singles = SingleTable(stock);
    }

    [[nodiscard]] std::optional<Combination> Best(int parts) {
        EndIfStopped(mStop);
        // The pair tables are the costly part, so a target met by one or two parts never
        // builds them.
        if (parts >= 3 && mTables.series.values.empty()) {
            // Each task fills its own table, so the two share no result. Both stay in mTables, so
            // a search that goes on from three parts to four reuses them.
            SideBySide([&] { mTables.series = PairTable(mStock, Joint::Series, mStop); },
                       [&] { mTables.parallel = PairTable(mStock, Joint::Parallel, mStop); });
        }
        const std::span<const Shape> shapes = ShapesOf(parts);
        ShapeScan first(mStock, mTables, mTarget, mUnlimited, mStop);
        ShapeScan second(mStock, mTables, mTarget, mUnlimited, mStop);
        if (parts == kMaxNetworkParts) {
            // Each thread takes the next shape as it finishes one.
            std::atomic<std::size_t> next = 0;
            // Each thread runs its own scan, and the atomic counter hands every shape index to
            // just one of them.
            const auto scanShapes = [&](ShapeScan& scan) {
                for (std::size_t shape = next++; shape < shapes.size(); shape = next++) {
                    scan.Run(shapes, static_cast<std::uint8_t>(shape));
                }
            };
            SideBySide([&] { scanShapes(first); }, [&] { scanShapes(second); });
        } else {
            for (std::size_t shape = 0; shape < shapes.size(); ++shape) {
                first.Run(shapes, static_cast<std::uint8_t>(shape));
            }
        }
        // A scan may have kept candidates under a looser bound than the other reached. With bounds
        // 0.02 and 0.01, a candidate of error 0.015 from the first is dropped below.
        const double bound = std::min(first.Bound(), second.Bound());
        std::vector<Network> networks;
        for (const ShapeScan* scan : {&first, &second}) {
            for (const Candidate& candidate : scan->Candidates()) {
                if (candidate.error <= bound) {
                    EndIfStopped(mStop);
                    networks.push_back(Rebuild(shapes, candidate));
                }
            }
        }
        // BestFor needs at least one network, so a count without candidates has to end here.
        if (networks.empty()) {
            return std::nullopt;
        }
        return BestFor(networks, mTarget);
    }

  private:
    [[nodiscard]] Network PartNetwork(std::uint16_t index) const {
        return Network::Part(mStock.Value(index));
    }

    // Turns table indices back into a network, from the inside out: the inner part or pair first,
    // then the outer parts around it. A series pair a, b with a single outer c and a parallel
    // first joint gives (a + b) beside c.
    [[nodiscard]] Network Rebuild(std::span<const Shape> shapes, const Candidate& candidate) const {
        const Shape& shape = shapes[candidate.shape];
        const PartPair innerParts = mTables.Inner(shape.inner).parts[candidate.inner];
        Network y =
            shape.inner == InnerKind::Single
                ? PartNetwork(innerParts.first)
                : Network::Joined(
                      shape.inner == InnerKind::SeriesPair ? Joint::Series : Joint::Parallel,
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
        // Two single outer parts go on one after the other, each by its own joint: series then
        // parallel gives (y + a) beside b, so their order matters.
        return Network::Joined(
            shape.second, {Network::Joined(shape.first, {std::move(y), PartNetwork(outer.first)}),
                           PartNetwork(outer.second)});
    }

    // Held by reference, so the stock must outlive the search.
    const Stock& mStock;
    Milliohms mTarget;
    std::stop_token mStop;
    bool mUnlimited = false;
    SearchTables mTables;
};

void CheckRequest(Milliohms target, int parts) {
    if (target <= 0) {
        throw std::invalid_argument("the target must be above zero");
    }
    if (parts < 1 || parts > kMaxNetworkParts) {
        throw std::invalid_argument("a network has 1 to 4 parts");
    }
}

}  // namespace

std::optional<Combination> BestCombination(const Stock& stock, Milliohms target, int parts) {
    CheckRequest(target, parts);
    return Search(stock, target, parts, {}).Best(parts);
}

std::vector<Combination> BestCombinations(const Stock& stock, Milliohms target, int maxParts) {
    // An empty token can never ask for a stop, so the outcome always holds a value.
    return BestCombinations(stock, target, maxParts, {}).Value();
}

SearchOutcome<std::vector<Combination>> BestCombinations(const Stock& stock, Milliohms target,
                                                         int maxParts, std::stop_token stop) {
    // Checked outside the try block, so a bad request reaches the caller as invalid_argument.
    CheckRequest(target, maxParts);
    try {
        Search search(stock, target, maxParts, std::move(stop));
        std::vector<Combination> answers;
        for (int parts = 1; parts <= maxParts; ++parts) {
            std::optional<Combination> best = search.Best(parts);
            if (!best) {
                continue;
            }
            answers.push_back(std::move(*best));
            // The inexact answers of smaller counts stay in the list: if one part misses and two
            // meet the target, two answers are returned and three parts are never tried.
            if (answers.back().exact) {
                break;
            }
        }
        return SearchOutcome(std::move(answers));
    } catch (const SearchStopped&) {
        return SearchOutcome<std::vector<Combination>>::Stopped();
    }
}

}  // namespace zorvane
