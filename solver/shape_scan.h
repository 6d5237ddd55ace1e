#pragma once

#include <cstdint>
#include <span>
#include <stop_token>
#include <vector>

#include "network_shapes.h"
#include "part_tables.h"
#include "stock.h"

namespace zorvane {

// The sorted tables a search reads; made once per search and only read while it runs, so
// threads share them.
struct SearchTables {
    PartTable singles;
    PartTable series;
    PartTable parallel;

    [[nodiscard]] const PartTable& Inner(InnerKind kind) const;
};

// A network found near the target: which shape, which entry of the inner table, which outer
// parts.
struct Candidate {
    double error = 0;  // |value - target| / target, from doubles
    std::uint8_t shape = 0;
    std::uint32_t inner = 0;
    PartPair outer;
};

// Tries the networks of some shapes against one target and keeps every one whose error lies
// within a hair of the least it has found: the candidates to be judged exactly. Each thread of
// a search has its own.
class ShapeScan {
  public:
    // `unlimited`: the stock holds every value as often as a network uses it, so no counting.
    ShapeScan(const Stock& stock, const SearchTables& tables, Milliohms target, bool unlimited,
              std::stop_token stop);

    // Tries every network of `shapes[index]`. Ends with SearchStopped when the token asks.
    void Run(std::span<const Shape> shapes, std::uint8_t index);

    // The least error found so far and the widest error a candidate may have beside it.
    [[nodiscard]] double BestError() const { return mBest; }
    [[nodiscard]] double Bound() const { return mBound; }

    [[nodiscard]] const std::vector<Candidate>& Candidates() const { return mCandidates; }

  private:
    template <Joint J, typename LowEdge, typename HighEdge, typename Visit>
    void ForEachOuter(std::span<const double> values, std::size_t begin, std::size_t end,
                      double yLow, double yHigh, const LowEdge& low, const HighEdge& high,
                      const Visit& visit);
    template <Joint First>
    void RunSingles(const Shape& shape, std::uint8_t shapeIndex, const PartTable& inner);
    template <Joint First, Joint OuterPair>
    void RunPairs(std::uint8_t shapeIndex, const PartTable& inner);
    template <Joint First, Joint Second>
    void RunTwoSingles(const Shape& shape, std::uint8_t shapeIndex, const PartTable& inner);

    template <Joint First>
    [[nodiscard]] std::pair<std::size_t, std::size_t> SparserHalf(const PartTable& table) const;

    template <typename Value, typename Fits>
    void Probe(std::uint8_t shape, const PartTable& inner, PartPair outer, const Value& value,
               double wanted, const Fits& fits);
    void Keep(std::uint8_t shape, const PartTable& inner, std::size_t entry, PartPair outer,
              double value, bool fits);
    [[nodiscard]] bool InStock(PartPair inner, PartPair outer) const;

    void SetBound(double bound);
    [[nodiscard]] double Low() const { return mTarget - mBoundAbs; }
    [[nodiscard]] double High() const { return mTarget + mBoundAbs; }

    const Stock& mStock;
    const SearchTables& mTables;
    double mTarget;
    bool mUnlimited;
    std::stop_token mStop;
    std::vector<Candidate> mCandidates;
    double mBest;
    double mBound;
    double mBoundAbs;
    std::size_t mPruneAt = 1024;
    std::size_t mTried = 0;
};

}  // namespace zorvane
