#include "letter_notation.h"

#include <array>
#include <string_view>

namespace zorvane {
namespace {

struct Unit {
    Milliohms size;
    int fractionDigits;
    char letter;
    std::string_view spoken;
};

// Each unit is used from its own size up to the next one's; gigaohm has no end.
constexpr std::array<Unit, 4> kUnits = {{
    {1'000'000'000'000, 12, 'G', " GΩ"},
    {1'000'000'000, 9, 'M', " MΩ"},
    {1'000'000, 6, 'K', " kΩ"},
    {1'000, 3, 'R', " Ω"},
}};

[[nodiscard]] const Unit& UnitOf(Milliohms value) {
    for (const Unit& unit : kUnits) {
        if (value >= unit.size) {
            return unit;
        }
    }
    return kUnits.back();
}

// The digits after the point, without the trailing zeros.
[[nodiscard]] std::string Fraction(Milliohms remainder, const Unit& unit) {
    std::string digits = std::to_string(remainder);
    digits.insert(0, static_cast<std::size_t>(unit.fractionDigits) - digits.size(), '0');
    const auto last = digits.find_last_not_of('0');
    return last == std::string::npos ? std::string() : digits.substr(0, last + 1);
}

}  // namespace

std::string LetterNotation(Milliohms value) {
    const Unit& unit = UnitOf(value);
    const Milliohms whole = value / unit.size;
    const std::string fraction = Fraction(value % unit.size, unit);
    std::string text = whole == 0 && !fraction.empty() ? std::string() : std::to_string(whole);
    return text + unit.letter + fraction;
}

std::string SpokenValue(Milliohms value) {
    const Unit& unit = UnitOf(value);
    const std::string fraction = Fraction(value % unit.size, unit);
    std::string text = std::to_string(value / unit.size);
    if (!fraction.empty()) {
        text += '.' + fraction;
    }
    return text + std::string(unit.spoken);
}

}  // namespace zorvane
