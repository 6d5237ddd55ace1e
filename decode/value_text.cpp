/*
 * Turns ohms into a value text by scaling to R, K or M, printing the scaled number and putting the
 * letter where the point was. Both codes share the scaling and printing; only the 4-band text
 * drops leading zeros.
 */
#include "value_text.h"

#include <array>
#include <charconv>
#include <string_view>
#include <system_error>

namespace zorvane {

namespace {

constexpr double kKiloScale = 0.001;
constexpr double kMegaScale = 0.000001;
// Few enough digits to hide the binary rounding of the scale factors, so 4700 * 0.001 prints as
// 4.7.
constexpr int kSignificantDigits = 15;

struct Scaled {
    char letter;
    double value;
};

[[nodiscard]] Scaled Scale(double value) {
    if (value < 1000.0) {
        return {'R', value};
    }
    if (value < 1000000.0) {
        const double scaled = value * kKiloScale;
        return {'K', scaled};
    }
    const double scaled = value * kMegaScale;
    return {'M', scaled};
}

// General format with 15 significant digits; std::to_chars ignores the locale, so the decimal
// point is always ".".
[[nodiscard]] std::string GeneralText(double value) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, kSignificantDigits);
    if (result.ec != std::errc{}) {
        return {};
    }
    return {buffer.data(), result.ptr};
}

}  // namespace

std::string ShowValue4Band(double value) {
    const Scaled scaled = Scale(value);
    std::string text = GeneralText(scaled.value);
    const auto firstKept = text.find_first_not_of('0');
    // 0.47 prints as "0.47", is cut to ".47" and ends as "R47"; the 5-band text would keep the
    // zero.
    text.erase(0, firstKept == std::string::npos ? text.size() : firstKept);
    auto point = text.find('.');
    if (point == std::string::npos) {
        point = text.size();
        // A whole number prints without a point, so one is added for the letter to overwrite:
        // "470." becomes "470R".
        text.push_back('.');
    }
    text[point] = scaled.letter;
    return text;
}

std::string ShowValue5Band(double value) {
    const Scaled scaled = Scale(value);
    std::string text = GeneralText(scaled.value);
    const auto point = text.find('.');
    if (point == std::string::npos) {
        text.push_back(scaled.letter);
    } else {
        text[point] = scaled.letter;
    }
    return text;
}

}  // namespace zorvane
