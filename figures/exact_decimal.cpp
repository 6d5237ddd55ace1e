/*
 * Reads a decimal without rounding by gathering its digits into one integer and scaling that by a
 * power of ten. The Take helpers strip what they accept from the front of the view, so the order
 * of the calls is the grammar, and whatever is left at the end is refused.
 */
#include "exact_decimal.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace zorvane {
namespace {

constexpr long kLargestExponent = 1'000'000;

[[nodiscard]] bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

[[nodiscard]] std::string_view TakeDigits(std::string_view& text) {
    std::size_t count = 0;
    while (count < text.size() && IsDigit(text[count])) {
        ++count;
    }
    const std::string_view digits = text.substr(0, count);
    text.remove_prefix(count);
    return digits;
}

[[nodiscard]] bool TakeChar(std::string_view& text, char c) {
    if (!text.empty() && text.front() == c) {
        text.remove_prefix(1);
        return true;
    }
    return false;
}

[[noreturn]] void Refuse(std::string_view text) {
    throw std::invalid_argument("not a plain decimal: " + std::string(text));
}

}  // namespace

mpq_class ExactPowerOfTen(long exponent) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(exponent)));
    if (exponent >= 0) {
        return mpq_class(power);
    }
    mpq_class inverse(mpz_class(1), power);
    // GMP expects fractions in canonical form for arithmetic and comparison, and building one from
    // two integers does not ensure it.
    inverse.canonicalize();
    return inverse;
}

mpq_class ExactDecimal(std::string_view text) {
    const std::string_view whole = text;
    const bool negative = TakeChar(text, '-');
    const std::string_view integer = TakeDigits(text);
    std::string_view fraction;
    if (TakeChar(text, '.')) {
        fraction = TakeDigits(text);
    }
    // One side of the point may be missing, so ".5" and "5." pass, but "." and "-" do not.
    if (integer.empty() && fraction.empty()) {
        Refuse(whole);
    }
    long exponent = 0;
    if (TakeChar(text, 'e')) {
        const bool below = TakeChar(text, '-');
        const std::string_view digits = TakeDigits(text);
        if (digits.empty()) {
            Refuse(whole);
        }
        for (const char c : digits) {
            exponent = exponent * 10 + (c - '0');
            // Testing after each digit keeps the sum far from overflowing a long, however many
            // digits follow.
            if (exponent > kLargestExponent) {
                Refuse(whole);
            }
        }
        exponent = below ? -exponent : exponent;
    }
    if (!text.empty()) {
        Refuse(whole);
    }
    const std::string digits = std::string(integer) + std::string(fraction);
    // The base is given because GMP would otherwise take the leading zero of "047", from 0.47, as
    // octal.
    mpq_class value(mpz_class(digits, 10));
    // "-1.5e-3" gives 15 and the exponent -3 - 1 = -4, hence 15/10000.
    value *= ExactPowerOfTen(exponent - static_cast<long>(fraction.size()));
    return negative ? mpq_class(-value) : value;
}

}  // namespace zorvane
