#pragma once

#include <compare>
#include <functional>
#include <string>
#include <vector>

#include "stock.h"

namespace zorvane {

enum class Joint { Series, Parallel };

// Names a part's value in a network's text ("4K7").
using PartNamer = std::function<std::string(Milliohms)>;

// A series-parallel network of parts. Members of a joint are kept flat (a series inside a series
// is one series) and in one order, so networks that differ only in how they were put together
// compare equal: joints before parts, series joints before parallel ones, larger parts first.
class Network {
  public:
    [[nodiscard]] static Network Part(Milliohms value);
    // At least two members.
    [[nodiscard]] static Network Joined(Joint joint, std::vector<Network> members);

    [[nodiscard]] bool IsPart() const { return mMembers.empty(); }
    [[nodiscard]] Milliohms PartValue() const { return mValue; }
    [[nodiscard]] Joint JointKind() const { return mJoint; }
    [[nodiscard]] const std::vector<Network>& Members() const { return mMembers; }

    // Every part's value, smallest first.
    [[nodiscard]] std::vector<Milliohms> Parts() const;
    [[nodiscard]] int DistinctValues() const;
    [[nodiscard]] Milliohms LargestPart() const;

    // The network's resistance in milliohms, to double precision.
    [[nodiscard]] double Resistance() const;
    // Whether the resistance is exactly `value`, worked out in exact fractions.
    [[nodiscard]] bool IsExactly(Milliohms value) const;

    // "(10K || 10K) + 1K": " + " joins a series, " || " a parallel joint, and a joint inside
    // another is bracketed.
    [[nodiscard]] std::string Text(const PartNamer& name) const;

    friend std::strong_ordering operator<=>(const Network& a, const Network& b);
    friend bool operator==(const Network& a, const Network& b) { return a <=> b == 0; }

  private:
    Network() = default;

    Milliohms mValue = 0;
    Joint mJoint = Joint::Series;
    std::vector<Network> mMembers;
};

}  // namespace zorvane
