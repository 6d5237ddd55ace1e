#include "band_encoding.h"

#include <algorithm>
#include <stdexcept>

#include "colour_tables.h"

namespace zorvane {
namespace {

// A figure counts hundredths of an ohm, so a figure of L digits with the code's first two or
// three digits kept needs the multiplier 10^(L-4) or 10^(L-5); powers -2 and -1 are silver and
// gold.
[[nodiscard]] int MultiplierIndex(int exponent) {
    if (exponent == -2) {
        return kSilver;
    }
    if (exponent == -1) {
        return kGold;
    }
    return exponent;
}

[[nodiscard]] std::size_t SignificantDigits(BandCode code) {
    return code == BandCode::FourBand ? 2 : 3;
}

}  // namespace

bool IsEncodable(std::string_view figureText, BandCode code) {
    const std::size_t kept = SignificantDigits(code);
    const std::size_t length = figureText.size();
    // Ten multiplier colours above silver and gold give twelve lengths beyond the kept digits.
    if (length < kept || length > kept + 11) {
        return false;
    }
    const bool allDigits = std::all_of(figureText.begin(), figureText.end(),
                                       [](char c) { return c >= '0' && c <= '9'; });
    return allDigits && figureText.front() != '0';
}

std::vector<int> EncodeBands(std::string_view figureText, BandCode code) {
    if (!IsEncodable(figureText, code)) {
        throw std::invalid_argument("no colour code for the figure " + std::string(figureText));
    }
    const std::size_t kept = SignificantDigits(code);
    std::vector<int> bands;
    for (std::size_t i = 0; i < kept; ++i) {
        bands.push_back(figureText[i] - '0');
    }
    const auto length = static_cast<int>(figureText.size());
    bands.push_back(MultiplierIndex(length - static_cast<int>(kept) - 2));
    return bands;
}

std::string_view ToleranceWord(BandCode code, ToleranceChoice choice) {
    const bool first = choice == ToleranceChoice::First;
    if (code == BandCode::FourBand) {
        return first ? " Gold" : " Silver";
    }
    return first ? " Brown" : " Red";
}

std::string Description(std::string_view figureText, BandCode code, ToleranceChoice choice) {
    std::string text;
    for (const int index : EncodeBands(figureText, code)) {
        text += kColourNames[static_cast<std::size_t>(index)];
        text += '-';
    }
    text += ToleranceWord(code, choice);
    return text;
}

}  // namespace zorvane
