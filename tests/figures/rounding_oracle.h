#pragma once

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "exact_decimal.h"

namespace zorvane {

// Checks a printed figure against the exact value it stands for by its distance from it, not by
// rounding the value a second way: a right figure is a whole number of units of its last
// significant figure, lies within half a unit of the exact value, and on a tie lies farther from
// 0. `printed` is written as people write it ("+9,900%", "-0.0125", "3.3") or as JSON writes a
// number ("6.32450166313275e-11").
[[nodiscard]] inline testing::AssertionResult IsRoundedFrom(const std::string& printed,
                                                            const mpq_class& exact, int figures) {
    std::string plain;
    for (const char c : printed) {
        if (c != ',' && c != '%' && c != '+') {
            plain += c;
        }
    }
    const mpq_class shown = ExactDecimal(plain);
    if (sgn(exact) == 0) {
        return sgn(shown) == 0 ? testing::AssertionSuccess()
                               : testing::AssertionFailure() << printed << " for 0";
    }
    if (sgn(shown) != sgn(exact)) {
        return testing::AssertionFailure() << printed << " has not the sign of " << exact;
    }
    // The power of ten of the exact value's first figure, and the unit of its last one.
    const mpq_class magnitude = abs(exact);
    const auto power = [](long exponent) {
        mpz_class p;
        mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(exponent)));
        return exponent >= 0 ? mpq_class(p) : mpq_class(mpz_class(1), p);
    };
    long first = 0;
    while (magnitude >= power(first + 1)) {
        ++first;
    }
    while (magnitude < power(first)) {
        --first;
    }
    const mpq_class unit = power(first - figures + 1);
    const mpq_class units = shown / unit;
    if (units.get_den() != 1) {
        return testing::AssertionFailure()
               << printed << " has more than " << figures << " figures of " << exact;
    }
    const mpq_class distance = abs(shown - exact);
    const mpq_class half = unit / 2;
    if (distance > half || (distance == half && abs(shown) < magnitude)) {
        return testing::AssertionFailure()
               << printed << " is not " << exact << " rounded to " << figures << " figures";
    }
    return testing::AssertionSuccess();
}

}  // namespace zorvane
