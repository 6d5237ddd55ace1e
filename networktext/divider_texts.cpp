/*
 * Words the answers about dividers: refusals of impossible input, the bound on R1 + R2, and the
 * power in each part. The refusals take plain doubles as typed, while reached values and powers
 * stay exact until they are rounded for display. PowerWarning and LegPowerText both build on
 * PowerText, so a power reads the same in a list and in a warning.
 */
#include "divider_texts.h"

#include <array>
#include <charconv>

#include "exact_decimal.h"
#include "figure_texts.h"
#include "letter_notation.h"
#include "rounded_figures.h"

namespace zorvane {
namespace {

constexpr int kPowerFigures = 3;

// A unit a power is said in, with its power of ten in watts.
struct PowerUnit {
    const char* name;
    int exponent;
};

// Largest first: a power is said in the first whose count is at least 1, else in the last.
constexpr std::array<PowerUnit, 4> kPowerUnits = {
    {{"W", 0}, {"mW", -3}, {"\u00b5W", -6}, {"nW", -9}}};

[[nodiscard]] std::string RatingText(const ExactValue& watts) {
    return DecimalText(watts, kPowerFigures) + " W";
}

}  // namespace

std::string ShortNumberText(double value) {
    std::array<char, 64> buffer{};
    // to_chars ignores the locale, so the decimal sign is a point everywhere. It writes no closing
    // null, which is why the string is built up to result.ptr.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, 6);
    return {buffer.data(), result.ptr};
}

std::string ReachedText(const ExactValue& value) {
    return DecimalText(value, kReachedFigures);
}

std::optional<std::string> RatioRefusal(double ratio) {
    // Asks for what is allowed, so a NaN, which fails both comparisons, is refused as well.
    if (ratio > 0.0 && ratio < 1.0) {
        return std::nullopt;
    }
    return "A divider's ratio lies between 0 and 1, not at " + ShortNumberText(ratio) + ".";
}

std::optional<std::string> VoltagesRefusal(double vin, double vout) {
    // The negated form also catches a NaN, which `vin <= 0.0` would let through.
    if (!(vin > 0.0)) {
        return "The input voltage must be above 0 V, not " + ShortNumberText(vin) + " V.";
    }
    if (!(vout > 0.0 && vout < vin)) {
        return "The output voltage must lie between 0 V and the input's " + ShortNumberText(vin) +
               " V, not at " + ShortNumberText(vout) + " V.";
    }
    // The search narrows its field with the ratio's double before it judges exactly.
    if (!(vout / vin > 0.0)) {
        return "The output voltage, " + ShortNumberText(vout) +
               " V, is too small a part of the input's " + ShortNumberText(vin) +
               " V for a divider.";
    }
    return std::nullopt;
}

std::string SpreadText(const DividerAim& aim) {
    return "within a factor of " + DecimalText(aim.spread, kReachedFigures) + " of " +
           SpokenValue(aim.impedance);
}

std::string NoDividerSentence(ESeries series, const DividerAim& aim) {
    return "No divider of " + std::string(SeriesName(series)) + " values keeps R1 + R2 " +
           SpreadText(aim) + ".";
}

std::string PowerText(const ExactValue& watts) {
    for (const PowerUnit& unit : kPowerUnits) {
        // Rounded before the unit is chosen, so 0.9996 W is "1 W", not "1,000 mW".
        const RoundedFigures count =
            RoundToFigures(watts / ExactPowerOfTen(unit.exponent), kPowerFigures);
        // A negative exponent means a count below 1, so the next smaller unit is tried: 0.164 W
        // fails in W and becomes "164 mW". The last unit takes whatever is left, however small.
        if (count.exponent >= 0 || unit.exponent == kPowerUnits.back().exponent) {
            return PlainDecimal(count) + " " + unit.name;
        }
    }
    return {};
}

std::string PartPowerText(const PartPower& part) {
    // Without a rating that is enough, the text names the last of the common ones as exceeded.
    const std::string rating =
        part.rating ? RatingText(*part.rating) : "more than " + RatingText(CommonRatings().back());
    return LetterNotation(part.value) + " " + PowerText(part.watts) + " (needs " + rating + ")";
}

std::string LegPowerText(const std::vector<PartPower>& leg) {
    std::string text;
    for (const PartPower& part : leg) {
        text += (text.empty() ? "" : ", ") + PartPowerText(part);
    }
    return text;
}

std::optional<std::string> PowerWarning(const std::vector<std::optional<Divider>>& dividers,
                                        const ExactValue& volts) {
    std::optional<PartPower> hottest;
    for (const auto& divider : dividers) {
        if (!divider) {
            continue;
        }
        const DividerPower power = PowerOf(*divider, volts);
        for (const auto* leg : {&power.top, &power.bottom}) {
            for (const PartPower& part : *leg) {
                // Only parts beyond the usual rating compete, and of two equally hot ones the
                // first found stays.
                if (part.NeedsMoreThanUsual() && (!hottest || part.watts > hottest->watts)) {
                    hottest = part;
                }
            }
        }
    }
    if (!hottest) {
        return std::nullopt;
    }
    return "Warning: a part dissipates " + PowerText(hottest->watts) + ", more than the usual " +
           RatingText(UsualRating()) + " resistor carries with a margin of two.";
}

}  // namespace zorvane
