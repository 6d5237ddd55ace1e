/*
 * Formats a double by letting std::to_chars round it once, then rearranging the resulting digits.
 * The special values leave early; the rest is split into significant digits and a decimal
 * exponent, and the exponent alone picks the layout. Because the split follows the rounding, a
 * carry is already in the exponent: 999999999999999.9 comes out as "1E15".
 */
#include "float_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace zorvane {
namespace {

constexpr int kSignificantDigits = 15;

[[nodiscard]] std::string IntegerText(int value) {
    std::array<char, 16> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace

std::string FloatToStr(double value) {
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }
    // Zero has no non-zero digit, so the trimming below would leave nothing; negative zero also
    // ends here, without a sign.
    if (value == 0.0) {
        return "0";
    }

    // Scientific form with 15 significant digits does the rounding: "d.dddddddddddddde+XX".
    std::array<char, 32> buffer{};
    // The precision counts digits after the point, hence one less than the significant digits.
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                      std::chars_format::scientific, kSignificantDigits - 1);
    const std::string_view scientific(buffer.data(),
                                      static_cast<std::size_t>(written.ptr - buffer.data()));
    const std::size_t e = scientific.find('e');
    std::string digits(1, scientific[0]);
    digits += scientific.substr(2, e - 2);
    digits.erase(digits.find_last_not_of('0') + 1);

    // std::from_chars does not accept a leading "+".
    std::string_view exponentText = scientific.substr(e + 1);
    if (exponentText.front() == '+') {
        exponentText.remove_prefix(1);
    }
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    std::string text = value < 0 ? "-" : "";
    if (exponent >= kSignificantDigits) {
        text += digits.front();
        if (digits.size() > 1) {
            text += '.';
            text += digits.substr(1);
        }
        text += 'E';
        text += IntegerText(exponent);
    } else if (exponent >= 0) {
        const auto integerCount = static_cast<std::size_t>(exponent) + 1;
        // 470000 has digits "47" and exponent 5: six integer places, so four zeros are appended.
        if (digits.size() <= integerCount) {
            text += digits;
            text.append(integerCount - digits.size(), '0');
        } else {
            text += digits.substr(0, integerCount);
            text += '.';
            text += digits.substr(integerCount);
        }
    } else {
        // 0.025 has digits "25" and exponent -2, so one zero goes between the point and the
        // digits.
        text += "0.";
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += digits;
    }
    return text;
}

}  // namespace zorvane
