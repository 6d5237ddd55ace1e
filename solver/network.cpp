/*
 * Builds networks as trees in one settled form and works out their values by recursion, which ends
 * at a node without members, a part. Joined flattens its members and sorts them by the ordering
 * defined last, and equality rests on that same form and ordering.
 */
#include "network.h"

#include <algorithm>
#include <stdexcept>

#include "exact_value.h"

namespace zorvane {
namespace {

void CollectParts(const Network& network, std::vector<Milliohms>& parts) {
    if (network.IsPart()) {
        parts.push_back(network.PartValue());
        return;
    }
    for (const Network& member : network.Members()) {
        CollectParts(member, parts);
    }
}

}  // namespace

Network Network::Part(Milliohms value) {
    Network part;
    part.mValue = value;
    return part;
}

Network Network::Joined(Joint joint, std::vector<Network> members) {
    // Checked before flattening: with no members the result would read as a part of value 0, and a
    // lone part would become a joint unequal to it.
    if (members.size() < 2) {
        throw std::invalid_argument("a joint needs two members");
    }
    Network network;
    network.mJoint = joint;
    for (Network& member : members) {
        // One level of unwrapping is enough, as a member joint was itself built here and is
        // already flat.
        if (!member.IsPart() && member.mJoint == joint) {
            for (Network& inner : member.mMembers) {
                network.mMembers.push_back(std::move(inner));
            }
        } else {
            network.mMembers.push_back(std::move(member));
        }
    }
    std::sort(network.mMembers.begin(), network.mMembers.end());
    return network;
}

std::vector<Milliohms> Network::Parts() const {
    std::vector<Milliohms> parts;
    CollectParts(*this, parts);
    std::sort(parts.begin(), parts.end());
    return parts;
}

int Network::DistinctValues() const {
    std::vector<Milliohms> parts = Parts();
    // std::unique drops only neighbouring repeats, so it needs the sorted list: 10, 10, 22 gives
    // 2.
    return static_cast<int>(std::unique(parts.begin(), parts.end()) - parts.begin());
}

Milliohms Network::LargestPart() const {
    return Parts().back();
}

double Network::Resistance() const {
    if (IsPart()) {
        return static_cast<double>(mValue);
    }
    double total = 0;
    for (const Network& member : mMembers) {
        const double value = member.Resistance();
        // Parallel members add as reciprocals, inverted at the end: 10 and 10 sum to 0.2, giving
        // 5.
        total += mJoint == Joint::Parallel ? 1 / value : value;
    }
    return mJoint == Joint::Parallel ? 1 / total : total;
}

bool Network::IsExactly(Milliohms value) const {
    return ExactResistance(*this) == ExactPart(value);
}

std::string Network::Text(const PartNamer& name) const {
    if (IsPart()) {
        return name(mValue);
    }
    const std::string_view separator = mJoint == Joint::Series ? " + " : " || ";
    std::string text;
    for (const Network& member : mMembers) {
        if (!text.empty()) {
            text += separator;
        }
        text += member.IsPart() ? member.Text(name) : "(" + member.Text(name) + ")";
    }
    return text;
}

std::strong_ordering operator<=>(const Network& a, const Network& b) {
    if (a.IsPart() != b.IsPart()) {
        return a.IsPart() ? std::strong_ordering::greater : std::strong_ordering::less;
    }
    if (a.IsPart()) {
        // The operands are swapped so that the larger part sorts first.
        return b.mValue <=> a.mValue;
    }
    if (a.mJoint != b.mJoint) {
        return a.mJoint == Joint::Series ? std::strong_ordering::less
                                         : std::strong_ordering::greater;
    }
    // The first differing member decides; a list that runs out first sorts first, so 10 + 10
    // precedes 10 + 10 + 10.
    return std::lexicographical_compare_three_way(a.mMembers.begin(), a.mMembers.end(),
                                                  b.mMembers.begin(), b.mMembers.end());
}

}  // namespace zorvane
