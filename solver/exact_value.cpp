/*
 * Computes network resistances as exact fractions, folding the members of each joint together
 * recursively down to single parts.
 */
#include "exact_value.h"

namespace zorvane {

ExactValue ExactPart(Milliohms value) {
    mpz_class whole;
    mpz_set_si(whole.get_mpz_t(), value);
    return ExactValue(whole);
}

ExactValue ExactJoin(Joint joint, const ExactValue& a, const ExactValue& b) {
    if (joint == Joint::Series) {
        return a + b;
    }
    // Product over sum: 2 and 3 give 6/5. The sum must not be zero.
    return a * b / (a + b);
}

ExactValue ExactResistance(const Network& network) {
    if (network.IsPart()) {
        return ExactPart(network.PartValue());
    }
    const std::vector<Network>& members = network.Members();
    // Starts from a member because a zero start would make every parallel result zero.
    ExactValue total = ExactResistance(members.front());
    for (std::size_t i = 1; i < members.size(); ++i) {
        total = ExactJoin(network.JointKind(), total, ExactResistance(members[i]));
    }
    return total;
}

}  // namespace zorvane
