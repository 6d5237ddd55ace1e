/*
 * Checks a text against the number grammar by hand, then leaves the conversion to std::from_chars.
 * ReadNumber moves a single position through blanks, sign, digits, fraction and exponent, and
 * refuses the text if anything is left over. The collected pieces are rebuilt as a normalised
 * string, which is both converted and returned as the decimal. LeadingExponent is consulted when
 * the conversion reports a range error, since that one error covers both too large and too small.
 */
#include "number_grammar.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>

namespace zorvane {
namespace {

[[nodiscard]] bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads a run of digits starting at pos and moves pos past it.
[[nodiscard]] std::string_view TakeDigits(std::string_view text, std::size_t& pos) {
    const std::size_t start = pos;
    while (pos < text.size() && IsDigit(text[pos])) {
        ++pos;
    }
    return text.substr(start, pos - start);
}

// Decimal exponent of the leading non-zero digit of int.frac x 10^exp, saturated well beyond
// the range of a double. Only its sign is used, to tell overflow from underflow.
[[nodiscard]] std::int64_t LeadingExponent(std::string_view intDigits, std::string_view fracDigits,
                                           bool expNegative, std::string_view expDigits) {
    // Stopping at the cap keeps the next multiplication by ten far from overflowing 64 bits,
    // however many exponent digits were typed.
    constexpr std::int64_t kCap = 1'000'000'000'000;
    std::int64_t exponent = 0;
    for (const char c : expDigits) {
        exponent = exponent * 10 + (c - '0');
        if (exponent > kCap) {
            exponent = kCap;
            break;
        }
    }
    if (expNegative) {
        exponent = -exponent;
    }
    // The digits must contain a non-zero one, or there is no leading position to find. For
    // "0.001e400" they are "0001" with the first non-zero at 3, giving 400 + 1 - 1 - 3 = 397.
    const std::string digits = std::string(intDigits) + std::string(fracDigits);
    const std::size_t first = digits.find_first_not_of('0');
    const auto intCount = static_cast<std::int64_t>(intDigits.size());
    return exponent + intCount - 1 - static_cast<std::int64_t>(first);
}

}  // namespace

NumberRead ReadNumber(std::string_view text) {
    std::size_t pos = 0;
    const auto skipBlanks = [&text, &pos] {
        while (pos < text.size() && text[pos] == ' ') {
            ++pos;
        }
    };

    skipBlanks();
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    const std::string_view intDigits = TakeDigits(text, pos);
    bool hasPoint = false;
    std::string_view fracDigits;
    if (pos < text.size() && text[pos] == '.') {
        hasPoint = true;
        ++pos;
        fracDigits = TakeDigits(text, pos);
    }
    // A lone "." passes and becomes "0" below; a text with neither digit nor point, such as "" or
    // "E5", is refused.
    if (intDigits.empty() && !hasPoint) {
        return {};
    }
    bool expNegative = false;
    std::string_view expDigits;
    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            expNegative = text[pos] == '-';
            ++pos;
        }
        expDigits = TakeDigits(text, pos);
    }
    skipBlanks();
    if (pos != text.size()) {
        return {};
    }

    // from_chars wants a plain form: no "+", no empty integer part, no bare exponent letter.
    std::string normal = intDigits.empty() ? std::string("0") : std::string(intDigits);
    if (!fracDigits.empty()) {
        normal += '.';
        normal += fracDigits;
    }
    // An exponent without digits is dropped here, so "5E" converts as "5".
    if (!expDigits.empty()) {
        normal += expNegative ? "e-" : "e";
        normal += expDigits;
    }

    double value = 0.0;
    const auto [end, error] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (error == std::errc::result_out_of_range) {
        if (LeadingExponent(intDigits, fracDigits, expNegative, expDigits) > 0) {
            return {NumberRead::Status::OutOfRange, 0.0, {}};
        }
        // On a range error from_chars leaves value untouched, so underflow is set to zero
        // explicitly. The decimal still carries the digits as typed.
        value = 0.0;
    } else if (error != std::errc{} || end != normal.data() + normal.size()) {
        return {};
    }
    // The sign was kept out of the conversion and is put back on both results: "-.5" gives -0.5
    // and "-0.5".
    return {NumberRead::Status::Ok, negative ? -value : value, (negative ? "-" : "") + normal};
}

}  // namespace zorvane
