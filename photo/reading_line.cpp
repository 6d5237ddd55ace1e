/*
 * Joins the parts of a reading into one line, leaving out a tolerance or coefficient that is
 * absent.
 */
#include "reading_line.h"

#include <algorithm>
#include <cmath>

#include "band_meaning.h"
#include "code_texts.h"
#include "letter_notation.h"

namespace zorvane::photo {
namespace {

// Counted from zero: the sixth band.
constexpr std::size_t kTcrBand = 5;

}  // namespace

std::string ConfidenceText(double confidence) {
    // Rounding to whole hundredths first lets the carry reach the units: 0.996 becomes 100 and
    // prints 1.00, while 0.07 becomes 7 and needs the padding zero.
    const long long hundredths = std::clamp(std::llround(confidence * 100), 0LL, 100LL);
    const long long fraction = hundredths % 100;
    return std::to_string(hundredths / 100) + "." + (fraction < 10 ? "0" : "") +
           std::to_string(fraction);
}

std::string ReadingLine(const PhotoReading& reading) {
    std::string line = LetterNotation(reading.value) + "  " + BandWordsLine(reading.bands);
    if (reading.tolerancePercent) {
        line += "  " + ToleranceBandText(*reading.tolerancePercent);
    }
    if (reading.bands.size() > kTcrBand) {
        if (const auto ppm = TcrOf(reading.bands[kTcrBand])) {
            line += "  " + TcrText(*ppm);
        }
    }
    return line + "  (sure: " + ConfidenceText(reading.confidence) + ")";
}

}  // namespace zorvane::photo
