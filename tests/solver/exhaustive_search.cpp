/*
 * Enumerates networks of a given number of parts as exact GMP fractions and picks the best from
 * the sorted list. The constructor fills slots with stock indices recursively, drops choices that
 * use more of a value than the stock holds, and passes the rest through Arrangements. It then
 * sorts the results by value, an order Best needs for its binary search. ExactValueOf values a
 * finished Network in the same fractions, with no rounding on either side.
 */
#include "exhaustive_search.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <tuple>

namespace zorvane {
namespace {

using Parts = std::array<mpq_class, 4>;

// The explicit mpq_class evaluates the GMP expression here, while its operands are alive. Parts of
// 6 and 3 give 18 / 9 = 2.
[[nodiscard]] mpq_class P(const mpq_class& a, const mpq_class& b) {
    return mpq_class(a * b / (a + b));
}

[[nodiscard]] mpq_class S(const mpq_class& a, const mpq_class& b) {
    return mpq_class(a + b);
}

// Every series-parallel arrangement of k parts a, b, c, d; with every order of the parts tried,
// these reach every network.
[[nodiscard]] std::vector<mpq_class> Arrangements(int k, const Parts& p) {
    const mpq_class &a = p[0], &b = p[1], &c = p[2], &d = p[3];
    // One to three parts read just the first k entries of p; any other k gets the four-part
    // shapes, so k has to be 1 to 4.
    switch (k) {
        case 1:
            return {a};
        case 2:
            return {S(a, b), P(a, b)};
        case 3:
            return {S(S(a, b), c), P(P(a, b), c), S(P(a, b), c), P(S(a, b), c)};
        default:
            return {S(S(S(a, b), c), d), P(P(P(a, b), c), d), S(S(P(a, b), c), d),
                    P(P(S(a, b), c), d), S(P(P(a, b), c), d), P(S(S(a, b), c), d),
                    S(P(a, b), P(c, d)), P(S(a, b), S(c, d)), P(S(P(a, b), c), d),
                    S(P(S(a, b), c), d)};
    }
}

// mpz_set_si takes a signed long, so the value has to fit one; 10 megohm is 10^10 milliohms and
// needs 64 bits.
[[nodiscard]] mpq_class Whole(Milliohms value) {
    mpz_class whole;
    mpz_set_si(whole.get_mpz_t(), value);
    return mpq_class(whole);
}

}  // namespace

mpq_class ExactValueOf(const Network& network) {
    if (network.IsPart()) {
        return Whole(network.PartValue());
    }
    // Both sums are kept and the joint's kind picks one at the end. For 6000 || 3000 the
    // conductance is 1/6000 + 1/3000 = 1/2000, giving 2000. A member of zero would divide by zero.
    mpq_class conductance = 0;
    mpq_class resistance = 0;
    for (const Network& member : network.Members()) {
        const mpq_class value = ExactValueOf(member);
        conductance += 1 / value;
        resistance += value;
    }
    return network.JointKind() == Joint::Series ? resistance : mpq_class(1 / conductance);
}

ExhaustiveSearch::ExhaustiveSearch(const Stock& stock, int parts) {
    std::vector<std::size_t> choice(static_cast<std::size_t>(parts), 0);
    const std::function<void(std::size_t)> choose = [&](std::size_t slot) {
        if (slot == choice.size()) {
            for (const std::size_t index : choice) {
                if (std::count(choice.begin(), choice.end(), index) > stock.Count(index)) {
                    return;
                }
            }
            Parts values;
            for (std::size_t i = 0; i < choice.size(); ++i) {
                values[i] = Whole(stock.Value(choice[i]));
            }
            // A copy is sorted because the recursion is still using choice. For {2, 0, 2} the copy
            // becomes {0, 2, 2}, then {0, 2}: two distinct values, the largest at index 2, as
            // stock values ascend.
            std::vector<std::size_t> sorted = choice;
            std::sort(sorted.begin(), sorted.end());
            const int distinct =
                static_cast<int>(std::unique(sorted.begin(), sorted.end()) - sorted.begin());
            const Milliohms largest = stock.Value(sorted[static_cast<std::size_t>(distinct) - 1]);
            for (mpq_class& value : Arrangements(parts, values)) {
                mNetworks.push_back({std::move(value), distinct, largest});
            }
            return;
        }
        // Tries Size() to the power of parts choices: 5 values and 4 parts make 625, with up to 10
        // arrangements each.
        for (std::size_t index = 0; index < stock.Size(); ++index) {
            choice[slot] = index;
            choose(slot + 1);
        }
    };
    choose(0);
    std::sort(mNetworks.begin(), mNetworks.end(),
              [](const Made& a, const Made& b) { return a.value < b.value; });
}

ExhaustiveBest ExhaustiveSearch::Best(Milliohms target) const {
    const mpq_class wanted = Whole(target);
    const auto key = [&](const Made& made) {
        return std::make_tuple(mpq_class(abs(made.value - wanted)), made.distinct, made.largest,
                               made.value);
    };
    // Sorted by value, the distances fall towards the target and rise beyond it, so the best
    // lies among the networks next to where the target would go and those equal to them.
    const auto split = std::lower_bound(
        mNetworks.begin(), mNetworks.end(), wanted,
        [](const Made& made, const mpq_class& value) { return made.value < value; });
    std::vector<const Made*> near;
    if (split != mNetworks.end()) {
        for (auto at = split; at != mNetworks.end() && at->value == split->value; ++at) {
            near.push_back(&*at);
        }
    }
    if (split != mNetworks.begin()) {
        const mpq_class& below = (split - 1)->value;
        // Here `at` stands one past the entry looked at, so the walk can stop at begin() without
        // stepping before it.
        for (auto at = split; at != mNetworks.begin() && (at - 1)->value == below; --at) {
            near.push_back(&*(at - 1));
        }
    }
    ExhaustiveBest best;
    for (const Made* made : near) {
        // The first candidate is taken unseen, since best holds no real value yet.
        if (!best.found ||
            key(*made) < std::make_tuple(mpq_class(abs(best.value - wanted)), best.distinctValues,
                                         best.largestPart, best.value)) {
            best = {true, made->value, made->distinct, made->largest};
        }
    }
    return best;
}

}  // namespace zorvane
