#include "letter_notation.h"

#include <array>
#include <string_view>

namespace zorvane {
namespace {

struct Unit {
    int exponent;  // the power of ten of the unit in ohms
    char letter;
    std::string_view spoken;
};

// Each unit is used from its own size up to the next one's; gigaohm has no end.
constexpr std::array<Unit, 4> kUnits = {{
    {9, 'G', " GΩ"},
    {6, 'M', " MΩ"},
    {3, 'K', " kΩ"},
    {0, 'R', " Ω"},
}};

// A value as a count of 10^-decimals ohm, split at the point of its unit.
struct UnitParts {
    const Unit* unit;
    std::uint64_t whole;
    std::string fraction;  // the digits after the point, without the trailing zeros
};

[[nodiscard]] std::uint64_t PowerOf10(int exponent) {
    std::uint64_t power = 1;
    for (int i = 0; i < exponent; ++i) {
        power *= 10;
    }
    return power;
}

[[nodiscard]] UnitParts Split(std::uint64_t count, int decimals) {
    const Unit* chosen = &kUnits.back();
    for (const Unit& unit : kUnits) {
        if (count >= PowerOf10(unit.exponent + decimals)) {
            chosen = &unit;
            break;
        }
    }
    const int fractionDigits = chosen->exponent + decimals;
    const std::uint64_t size = PowerOf10(fractionDigits);
    const std::uint64_t remainder = count % size;
    if (remainder == 0) {
        return {chosen, count / size, std::string()};
    }
    std::string digits = std::to_string(remainder);
    digits.insert(0, static_cast<std::size_t>(fractionDigits) - digits.size(), '0');
    return {chosen, count / size, digits.substr(0, digits.find_last_not_of('0') + 1)};
}

[[nodiscard]] std::uint64_t Count(Milliohms value) {
    return static_cast<std::uint64_t>(value);
}

}  // namespace

std::string LetterNotation(Milliohms value) {
    const UnitParts parts = Split(Count(value), 3);
    std::string text =
        parts.whole == 0 && !parts.fraction.empty() ? std::string() : std::to_string(parts.whole);
    return text + parts.unit->letter + parts.fraction;
}

std::string SpokenValue(Milliohms value) {
    return SpokenScaledValue(Count(value), 3);
}

std::string SpokenScaledValue(std::uint64_t count, int decimals) {
    const UnitParts parts = Split(count, decimals);
    std::string text = std::to_string(parts.whole);
    if (!parts.fraction.empty()) {
        text += '.' + parts.fraction;
    }
    return text + std::string(parts.unit->spoken);
}

}  // namespace zorvane
