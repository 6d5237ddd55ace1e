/*
 * Splits positive values into digits and a power of ten in whole-number arithmetic. The exponent
 * is the digit count less the figures asked for, and PowerOfTen turns it into the unit to divide
 * by.
 */
#include "significant_figures.h"

#include <stdexcept>

namespace zorvane {
namespace {

[[nodiscard]] int DigitCount(Milliohms value) {
    int count = 1;
    while (value >= 10) {
        value /= 10;
        ++count;
    }
    return count;
}

}  // namespace

std::int64_t PowerOfTen(int exponent) {
    // 10^18 is the largest power of ten a signed 64-bit integer holds.
    if (exponent < 0 || exponent > 18) {
        throw std::out_of_range("power of ten " + std::to_string(exponent));
    }
    std::int64_t power = 1;
    for (int i = 0; i < exponent; ++i) {
        power *= 10;
    }
    return power;
}

std::optional<Significand> ExactSignificand(Milliohms value, int figures) {
    const int exponent = DigitCount(value) - figures;
    // A value with too few digits is padded with zeros, so it is exact without a check.
    if (exponent < 0) {
        return Significand{value * PowerOfTen(-exponent), exponent};
    }
    const std::int64_t unit = PowerOfTen(exponent);
    if (value % unit != 0) {
        return std::nullopt;
    }
    return Significand{value / unit, exponent};
}

Milliohms RoundDownToFigures(Milliohms value, int figures) {
    const int exponent = DigitCount(value) - figures;
    if (exponent <= 0) {
        return value;
    }
    const std::int64_t unit = PowerOfTen(exponent);
    return value / unit * unit;
}

Milliohms RoundUpToFigures(Milliohms value, int figures) {
    const int exponent = DigitCount(value) - figures;
    if (exponent <= 0) {
        return value;
    }
    const std::int64_t unit = PowerOfTen(exponent);
    // Adding unit - 1 lifts all but whole multiples to the next one: 4701 with 2 figures becomes
    // 4800 / 100 * 100 = 4800.
    return (value + unit - 1) / unit * unit;
}

}  // namespace zorvane
