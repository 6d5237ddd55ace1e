#include "network.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <stdexcept>

namespace zorvane {
namespace {

__extension__ using Wide = __int128;

// A positive fraction in lowest terms.
struct Fraction {
    Wide numerator = 0;
    Wide denominator = 1;
};

[[nodiscard]] Wide Gcd(Wide a, Wide b) {
    while (b != 0) {
        const Wide rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

[[nodiscard]] std::optional<Fraction> Sum(const Fraction& a, const Fraction& b) {
    const Wide common = Gcd(a.denominator, b.denominator);
    const Wide aScale = b.denominator / common;
    const Wide bScale = a.denominator / common;
    Fraction sum;
    Wide left = 0;
    Wide right = 0;
    if (__builtin_mul_overflow(a.numerator, aScale, &left) ||
        __builtin_mul_overflow(b.numerator, bScale, &right) ||
        __builtin_add_overflow(left, right, &sum.numerator) ||
        __builtin_mul_overflow(a.denominator, aScale, &sum.denominator)) {
        return std::nullopt;
    }
    const Wide divisor = Gcd(sum.numerator, sum.denominator);
    return Fraction{sum.numerator / divisor, sum.denominator / divisor};
}

[[nodiscard]] Fraction Reciprocal(const Fraction& a) {
    return {a.denominator, a.numerator};
}

[[nodiscard]] std::optional<Fraction> ExactResistance(const Network& network) {
    if (network.IsPart()) {
        return Fraction{network.PartValue(), 1};
    }
    const bool parallel = network.JointKind() == Joint::Parallel;
    std::optional<Fraction> total = Fraction{0, 1};
    for (const Network& member : network.Members()) {
        const std::optional<Fraction> value = ExactResistance(member);
        if (!value) {
            return std::nullopt;
        }
        total = Sum(*total, parallel ? Reciprocal(*value) : *value);
        if (!total) {
            return std::nullopt;
        }
    }
    return parallel ? Reciprocal(*total) : *total;
}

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
    if (members.size() < 2) {
        throw std::invalid_argument("a joint needs two members");
    }
    Network network;
    network.mJoint = joint;
    for (Network& member : members) {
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
        total += mJoint == Joint::Parallel ? 1 / value : value;
    }
    return mJoint == Joint::Parallel ? 1 / total : total;
}

bool Network::IsExactly(Milliohms value) const {
    const std::optional<Fraction> exact = ExactResistance(*this);
    return exact && exact->denominator == 1 && exact->numerator == value;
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
        return b.mValue <=> a.mValue;
    }
    if (a.mJoint != b.mJoint) {
        return a.mJoint == Joint::Series ? std::strong_ordering::less
                                         : std::strong_ordering::greater;
    }
    return std::lexicographical_compare_three_way(a.mMembers.begin(), a.mMembers.end(),
                                                  b.mMembers.begin(), b.mMembers.end());
}

}  // namespace zorvane
