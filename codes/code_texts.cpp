/*
 * Words a ResistorCode for people: its colours, its value line, the meaning of each band and the
 * range its tolerance allows. The functions expect the shape that EncodeResistor and DecodeBands
 * produce, where the optional parts match the band count.
 */
#include "code_texts.h"

#include <cmath>
#include <cstdint>

#include "letter_notation.h"

namespace zorvane {
namespace {

// Hundredths of a percent: every tolerance a band stands for is a whole number of them.
constexpr int kHundredthsPerPercent = 100;
// A value in milliohms times (1 ± tolerance) in ten-thousandths is a count of 10^-7 ohm.
constexpr std::int64_t kWhole = 100 * kHundredthsPerPercent;
constexpr int kRangeDecimals = 7;

}  // namespace

std::string BandWordsLine(const std::vector<IecColour>& bands) {
    std::string line;
    for (const IecColour band : bands) {
        if (!line.empty()) {
            line += ' ';
        }
        line += ColourWord(band);
    }
    return line;
}

std::string BandDescription(const std::vector<IecColour>& bands) {
    std::string description;
    for (const IecColour band : bands) {
        // Each name brings its own spaces, so two bands read " A - B ", with a space at both ends.
        description += (description.empty() ? " " : "- ") + ColourName(band) + " ";
    }
    return description;
}

std::string CodeValueLine(const ResistorCode& code) {
    std::string line = LetterNotation(code.value);
    if (code.tolerancePercent) {
        line += "  " + ToleranceText(*code.tolerancePercent);
    }
    if (code.tcrPpm) {
        line += "  " + TcrText(*code.tcrPpm);
    }
    return line;
}

std::vector<std::string> BandMeanings(const ResistorCode& code) {
    const std::size_t count = code.bands.size();
    if (count == 1) {
        return {SpokenValue(0)};
    }
    const std::size_t digits = count <= 4 ? 2 : 3;
    std::vector<std::string> meanings;
    for (std::size_t i = 0; i < count; ++i) {
        const IecColour band = code.bands[i];
        if (i < digits) {
            meanings.push_back(std::to_string(*DigitOf(band)));
        } else if (i == digits) {
            meanings.push_back(MultiplierText(MultiplierExponent(band)));
        } else if (i == digits + 1) {
            // From 4 bands up the tolerance must be set, and with 6 the coefficient too, as both
            // are dereferenced unchecked.
            meanings.push_back(ToleranceBandText(*code.tolerancePercent));
        } else {
            meanings.push_back(TcrText(*code.tcrPpm));
        }
    }
    return meanings;
}

std::optional<std::string> ToleranceRangeText(const ResistorCode& code) {
    if (!code.tolerancePercent) {
        return std::nullopt;
    }
    // Rounding absorbs the inexact double: 0.05 * 100 has to become exactly 5.
    const auto share = std::llround(*code.tolerancePercent * kHundredthsPerPercent);
    // Up to 999 gigaohm times 1.2 this stays below 2^64.
    const auto value = static_cast<std::uint64_t>(code.value);
    // 4700 ohm at 5% is 4,700,000 * 9500 = 44,650,000,000 units, or 4465 ohm, and 4935 ohm at the
    // top. The arithmetic is unsigned because 999 gigaohm at 20% passes the signed 64-bit limit.
    const auto low = value * static_cast<std::uint64_t>(kWhole - share);
    const auto high = value * static_cast<std::uint64_t>(kWhole + share);
    return SpokenScaledValue(low, kRangeDecimals) + " to " +
           SpokenScaledValue(high, kRangeDecimals);
}

}  // namespace zorvane
