/*
 * Reads value texts in which R, K or M stands in place of the decimal point, and scales them to
 * hundredths of an ohm. IsAcceptedValue is the full check: range, notation, then whether the
 * resulting figure has bands in the chosen code. FigureText repeats the conversion without those
 * checks and throws if the text does not read. Letters match as capitals, so lower-case input has
 * to go through UpperCase first.
 */
#include "value_notation.h"

#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "band_encoding.h"
#include "float_text.h"
#include "number_grammar.h"

namespace zorvane {
namespace {

// The factor yields hundredths of an ohm: "4K7" is 4.7 x 100000 = 470000.
struct NotationLetter {
    char letter;
    double hundredthsPerUnit;
};

// Tried in this order, by the range check and by the figure alike.
constexpr std::array<NotationLetter, 3> kLetters = {{
    {'R', 100.0},
    {'K', 100000.0},
    {'M', 100000000.0},
}};

// Both floors are exclusive, and they are compared with the number before its letter scales it.
constexpr double kFourBandFloor = 0.01;
constexpr double kFiveBandFloor = 0.99;

constexpr std::string_view kInvalidValueText =
    " INVALID VALUE\nMust Contain R K or M\nIn place of the Decimal Point.\n\n"
    "E.G. R47 470R 4K7 4M7 etc.\n\n"
    "4 Band Resistors between\nR01 and M99 only are valid\n\n"
    "5 Band Resistors between\n1R and 999000M only are valid.";

// The figure as a double, or nothing when the text has no letter or does not read.
[[nodiscard]] std::optional<double> Figure(std::string_view text) {
    for (const NotationLetter& unit : kLetters) {
        const std::size_t pos = text.find(unit.letter);
        if (pos == std::string_view::npos) {
            continue;
        }
        // Just one letter becomes the point, so a second one, as in "4K7M", stays in the text and
        // makes the read fail.
        std::string number(text);
        number[pos] = '.';
        const NumberRead read = ReadNumber(number);
        if (read.status != NumberRead::Status::Ok) {
            return std::nullopt;
        }
        return read.value * unit.hundredthsPerUnit;
    }
    return std::nullopt;
}

}  // namespace

// Unreadable text counts as 0 and so falls below both floors. "R47" is compared as 0.47, which
// passes in the 4-band code and fails in the 5-band code.
bool ValidValue(std::string_view text, BandCode code) {
    std::string number(text);
    for (const NotationLetter& unit : kLetters) {
        const std::size_t pos = number.find(unit.letter);
        if (pos != std::string::npos) {
            number[pos] = '.';
        }
    }
    const NumberRead read = ReadNumber(number);
    const double x = read.status == NumberRead::Status::Ok ? read.value : 0.0;
    return code == BandCode::FiveBand ? x > kFiveBandFloor : x > kFourBandFloor;
}

// ValidValue lets plain numbers like "4.7" through, so a typed point or a missing letter is
// refused here. "R123" fails later: its figure is 12.3, and IsEncodable takes digits alone.
bool IsAcceptedValue(std::string_view text, BandCode code) {
    if (!ValidValue(text, code) || text.find('.') != std::string_view::npos ||
        text.find_first_of("RKM") == std::string_view::npos) {
        return false;
    }
    const std::optional<double> figure = Figure(text);
    return figure && std::isfinite(*figure) && IsEncodable(FloatToStr(*figure), code);
}

std::string FigureText(std::string_view text) {
    const std::optional<double> figure = Figure(text);
    if (!figure) {
        throw std::invalid_argument("not a value text: " + std::string(text));
    }
    // Rounding to 15 digits also absorbs tiny errors left by the multiplication.
    return FloatToStr(*figure);
}

std::string UpperCase(std::string_view utf8) {
    std::string upper;
    upper.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c >= 'a' && c <= 'z') {
            upper += static_cast<char>(c - 0x20);
            continue;
        }
        // Zero stands for "no next byte", so a lead byte at the very end matches no pair and is
        // copied unchanged.
        const auto next = i + 1 < utf8.size() ? static_cast<unsigned char>(utf8[i + 1]) : 0U;
        if (c == 0xC3 && next >= 0xA0 && next <= 0xBE && next != 0xB7) {
            // U+00E0..U+00FE, except the division sign, sit 0x20 above their capitals.
            upper += utf8[i];
            upper += static_cast<char>(next - 0x20);
            ++i;
        } else if (c == 0xC3 && next == 0xBF) {
            // This capital has a different lead byte, so subtracting from the second byte would
            // not reach it.
            upper += "\u0178";  // ÿ to Ÿ
            ++i;
        } else if (c == 0xC5 && (next == 0x93 || next == 0xA1 || next == 0xBE)) {
            // œ, š and ž sit one above their capitals.
            upper += utf8[i];
            upper += static_cast<char>(next - 1);
            ++i;
        } else {
            upper += utf8[i];
        }
    }
    return upper;
}

std::string InvalidValueMessage(std::string_view panelText) {
    std::string message(panelText);
    message += kInvalidValueText;
    // Upper-casing comes after joining, so the fixed text is capitalised along with the panel's.
    return UpperCase(message);
}

}  // namespace zorvane
