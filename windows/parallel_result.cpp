/*
 * Adds up the reciprocals of the readable entries, in milliohms, and formats the reciprocal of the
 * sum, rounded to three figures.
 */
#include "parallel_result.h"

#include <cmath>
#include <optional>

#include "letter_notation.h"
#include "resistance_reading.h"

namespace zorvane {

namespace {

constexpr int kFigures = 3;

// The nearest value of `figures` significant figures, in whole milliohms.
[[nodiscard]] Milliohms RoundToFigures(double milliohms, int figures) {
    if (milliohms <= 0.0) {
        return 0;
    }
    // The power of ten of the last figure kept: 333333.3 has exponent 5 - 2 = 3, so step 1000
    // gives 333000. Below 1000 milliohms it is zero or less, and whole milliohms are the limit.
    const int exponent = static_cast<int>(std::floor(std::log10(milliohms))) - (figures - 1);
    if (exponent <= 0) {
        return static_cast<Milliohms>(std::llround(milliohms));
    }
    const double step = std::pow(10.0, exponent);
    return static_cast<Milliohms>(std::llround(std::round(milliohms / step) * step));
}

}  // namespace

std::string ParallelResultText(std::span<const std::string> entries) {
    double conductance = 0.0;  // in 1/milliohm
    bool any = false;
    for (const std::string& entry : entries) {
        const std::optional<ResistanceReading> reading = ReadResistance(entry);
        if (!reading || !reading->exact) {
            continue;
        }
        // Returning here also keeps the division below from meeting a zero.
        if (*reading->exact == 0) {
            return LetterNotation(0);
        }
        any = true;
        conductance += 1.0 / static_cast<double>(*reading->exact);
    }
    if (!any) {
        return {};
    }
    return LetterNotation(RoundToFigures(1.0 / conductance, kFigures));
}

}  // namespace zorvane
