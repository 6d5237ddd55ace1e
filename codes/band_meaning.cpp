/*
 * Answers what a colour means in each kind of band, and which colour has a given meaning.
 * Multipliers, tolerances and coefficients come from tables indexed by the numeric value of
 * IecColour, while a digit is that value itself. The reverse lookups walk kAllIecColours and ask
 * the forward function, so a change to a table reaches both directions and the lists of choices as
 * well.
 */
#include "band_meaning.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <vector>

namespace zorvane {
namespace {

constexpr std::size_t kCount = kAllIecColours.size();

[[nodiscard]] constexpr std::size_t At(IecColour colour) {
    return static_cast<std::size_t>(colour);
}

// Entries follow the enum's order: black to white, then silver, gold and pink. A colour added to
// the enum without a new entry would still compile: std::array fills the gap with an empty
// optional here and in kTcrs, and with exponent 0 in kExponents.
constexpr std::array<std::optional<double>, kCount> kTolerances = {
    std::nullopt, 1.0, 2.0, 0.05, 0.02, 0.5, 0.25, 0.1, 0.01, std::nullopt, 10.0, 5.0, std::nullopt,
};

constexpr std::array<std::optional<int>, kCount> kTcrs = {
    250, 100, 50, 15, 25, 20, 10, 5, 1, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
};

constexpr std::array<int, kCount> kExponents = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -2, -1, -3};

// Without a tolerance band a part is ±20%.
constexpr double kNoBandTolerance = 20.0;

// Without a precision, to_chars writes the shortest text that reads back as the same double, so
// 5.0 becomes "5" and 0.05 stays "0.05".
[[nodiscard]] std::string NumberText(double value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

[[nodiscard]] std::string ChoicesText(const std::vector<std::string>& choices) {
    std::string text;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (i > 0) {
            text += i + 1 == choices.size() ? " or " : ", ";
        }
        text += choices[i];
    }
    return text;
}

}  // namespace

std::optional<int> DigitOf(IecColour colour) {
    if (At(colour) <= At(IecColour::White)) {
        return static_cast<int>(At(colour));
    }
    return std::nullopt;
}

int MultiplierExponent(IecColour colour) {
    return kExponents[At(colour)];
}

std::optional<IecColour> MultiplierColour(int exponent) {
    for (const IecColour colour : kAllIecColours) {
        if (MultiplierExponent(colour) == exponent) {
            return colour;
        }
    }
    return std::nullopt;
}

std::optional<double> ToleranceOf(IecColour colour) {
    return kTolerances[At(colour)];
}

std::optional<IecColour> ToleranceColour(double percent) {
    for (const IecColour colour : kAllIecColours) {
        // The comparison is exact, so 0.05 finds orange but 0.051 finds nothing. An empty optional
        // equals no number, which passes over colours without a tolerance.
        if (ToleranceOf(colour) == percent) {
            return colour;
        }
    }
    return std::nullopt;
}

std::optional<int> TcrOf(IecColour colour) {
    return kTcrs[At(colour)];
}

std::optional<IecColour> TcrColour(int ppm) {
    for (const IecColour colour : kAllIecColours) {
        if (TcrOf(colour) == ppm) {
            return colour;
        }
    }
    return std::nullopt;
}

std::string ToleranceText(double percent) {
    return NumberText(percent) + "%";
}

std::string MultiplierText(int exponent) {
    // Up to x1000 the factor is written out, as the multipliers of markings are.
    constexpr int kLargestWrittenOut = 3;
    if (exponent > kLargestWrittenOut) {
        return "x10^" + std::to_string(exponent);
    }
    if (exponent >= 0) {
        return "x1" + std::string(static_cast<std::size_t>(exponent), '0');
    }
    // Exponent -1 puts no zero after the point and gives x0.1; -3 puts two and gives x0.001.
    return "x0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + "1";
}

std::string ToleranceBandText(double percent) {
    return "±" + ToleranceText(percent);
}

std::string TcrText(int ppm) {
    return std::to_string(ppm) + " ppm/K";
}

std::string ToleranceChoicesText() {
    std::vector<double> percents;
    for (const auto& tolerance : kTolerances) {
        if (tolerance) {
            percents.push_back(*tolerance);
        }
    }
    // 20% has no colour and so no table entry, but it can be asked for with 3 bands. Sorting is
    // needed because the table runs in colour order, not by size.
    percents.push_back(kNoBandTolerance);
    std::sort(percents.begin(), percents.end());
    std::vector<std::string> texts;
    for (const double percent : percents) {
        texts.push_back(ToleranceText(percent));
    }
    return ChoicesText(texts);
}

std::string TcrChoicesText() {
    std::vector<int> ppms;
    for (const auto& tcr : kTcrs) {
        if (tcr) {
            ppms.push_back(*tcr);
        }
    }
    std::sort(ppms.begin(), ppms.end());
    std::vector<std::string> texts;
    for (const int ppm : ppms) {
        texts.push_back(std::to_string(ppm));
    }
    return ChoicesText(texts);
}

}  // namespace zorvane
