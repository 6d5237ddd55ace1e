/*
 * Rounds an exact fraction to a digit string and an exponent, then writes that as a plain decimal
 * or a double. RoundToFigures scales the value so the wanted figures form an integer and rounds
 * there, so no floating point takes part until NearestDouble converts the finished figures.
 */
#include "rounded_figures.h"

#include <charconv>
#include <stdexcept>

#include "exact_decimal.h"

namespace zorvane {
namespace {

constexpr std::size_t kGroup = 3;

// The power of ten of the first figure of a positive value: 10^e <= value < 10^(e+1).
[[nodiscard]] long LeadingExponent(const mpq_class& value) {
    // The digit counts of numerator and denominator bring it within one or two.
    long exponent = static_cast<long>(mpz_sizeinbase(value.get_num_mpz_t(), 10)) -
                    static_cast<long>(mpz_sizeinbase(value.get_den_mpz_t(), 10));
    // The estimate can miss on either side, so both loops are needed. For 1/8 they settle on -1,
    // as 0.1 <= 0.125 < 1.
    while (value < ExactPowerOfTen(exponent)) {
        --exponent;
    }
    while (value >= ExactPowerOfTen(exponent + 1)) {
        ++exponent;
    }
    return exponent;
}

[[nodiscard]] std::string Grouped(const std::string& whole) {
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: in "9900" before the
        // second. The test on i keeps "100" from starting with one.
        if (i > 0 && (whole.size() - i) % kGroup == 0) {
            grouped += ',';
        }
        grouped += whole[i];
    }
    return grouped;
}

}  // namespace

RoundedFigures RoundToFigures(const mpq_class& value, int figures) {
    if (sgn(value) == 0 || figures < 1) {
        throw std::invalid_argument("only a value other than 0 has significant figures");
    }
    const mpq_class magnitude = abs(value);
    long exponent = LeadingExponent(magnitude);
    // Scaled so the figures wanted are the whole part: 10^(figures-1) <= scaled < 10^figures.
    const mpq_class scaled = magnitude * ExactPowerOfTen(figures - 1 - exponent);
    mpz_class whole;
    mpz_fdiv_q(whole.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
    // Rounding the magnitude sends halves away from zero: -2.345 to three figures scales to 234.5,
    // becomes 235 and reads -2.35.
    if (scaled - whole >= mpq_class(1, 2)) {
        ++whole;
    }
    // 9.996 to three figures is 10.0: one figure more before the point.
    if (whole == ExactPowerOfTen(figures)) {
        // Dropping the extra zero keeps the digit count at exactly the figures asked for: 1000
        // becomes 100.
        whole /= 10;
        ++exponent;
    }
    return {sgn(value) < 0, whole.get_str(), exponent};
}

std::string PlainDecimal(const RoundedFigures& figures) {
    const std::string& digits = figures.digits;
    const auto count = static_cast<long>(digits.size());
    std::string whole;
    std::string fraction;
    if (figures.exponent < 0) {
        whole = "0";
        // "188" with exponent -7 gets six zeros after the point: 0.000000188.
        fraction = std::string(static_cast<std::size_t>(-figures.exponent - 1), '0') + digits;
    } else if (figures.exponent >= count - 1) {
        // "132" with exponent 3 lacks one place before the point, so it is padded to 1320.
        whole = digits + std::string(static_cast<std::size_t>(figures.exponent - (count - 1)), '0');
    } else {
        const auto split = static_cast<std::size_t>(figures.exponent + 1);
        whole = digits.substr(0, split);
        fraction = digits.substr(split);
    }
    // When the fraction is empty or all zeros the search returns npos, and adding 1 wraps to 0, so
    // everything is erased.
    fraction.erase(fraction.find_last_not_of('0') + 1);
    return fraction.empty() ? Grouped(whole) : Grouped(whole) + "." + fraction;
}

// Spells the figures as "-1.88e-7" and lets std::from_chars do the single rounding to binary.
double NearestDouble(const RoundedFigures& figures) {
    std::string text = figures.negative ? "-" : "";
    text += figures.digits.front();
    if (figures.digits.size() > 1) {
        text += "." + figures.digits.substr(1);
    }
    text += "e" + std::to_string(figures.exponent);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace zorvane
