#include "divider_texts.h"

#include <array>
#include <charconv>

#include "figure_texts.h"
#include "letter_notation.h"

namespace zorvane {

std::string ShortNumberText(double value) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, 6);
    return {buffer.data(), result.ptr};
}

std::string ReachedText(const ExactValue& value) {
    return DecimalText(value, kReachedFigures);
}

std::optional<std::string> RatioRefusal(double ratio) {
    if (ratio > 0.0 && ratio < 1.0) {
        return std::nullopt;
    }
    return "A divider's ratio lies between 0 and 1, not at " + ShortNumberText(ratio) + ".";
}

std::optional<std::string> VoltagesRefusal(double vin, double vout) {
    if (!(vin > 0.0)) {
        return "The input voltage must be above 0 V, not " + ShortNumberText(vin) + " V.";
    }
    if (!(vout > 0.0 && vout < vin)) {
        return "The output voltage must lie between 0 V and the input's " + ShortNumberText(vin) +
               " V, not at " + ShortNumberText(vout) + " V.";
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

}  // namespace zorvane
