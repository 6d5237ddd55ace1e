#pragma once

#include <gmpxx.h>

#include <string>

namespace zorvane {

// A value other than zero rounded to a number of significant figures from its exact fraction.
struct RoundedFigures {
    bool negative = false;
    std::string digits;  // the figures, the first not 0: "188" for 1.88e-7
    long exponent = 0;   // the power of ten of the first figure: -7 for 1.88e-7
};

// The value to `figures` significant figures (at least 1), the last rounded half away from zero
// from the exact value, never from a double: 103400/247 to 15 figures is 418.623481781377.
// Throws std::invalid_argument for 0.
[[nodiscard]] RoundedFigures RoundToFigures(const mpq_class& value, int figures);

// The figures in plain decimal notation, as people write numbers, without a sign: no exponent,
// the whole part grouped by thousands with ",", and no zeros after the last figure that is not
// 0: "9,900", "0.000000188", "2.2" (from 2.20), "10" (from 10.0).
[[nodiscard]] std::string PlainDecimal(const RoundedFigures& figures);

// The double nearest the rounded value. Written in the shortest form that reads back as the
// same double, as JSON writers do, it shows the same figures when there are at most 15.
[[nodiscard]] double NearestDouble(const RoundedFigures& figures);

}  // namespace zorvane
