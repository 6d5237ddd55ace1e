#pragma once

#include <string>

#include "photo_reading.h"

namespace zorvane::photo {

// A reading on one line, as the command line prints it and the annotated photo shows it: the
// value in letter notation, the colour words first band first, the tolerance, a sixth band's
// coefficient, and the confidence: "4K7  yellow violet red gold  ±5%  (sure: 0.93)".
[[nodiscard]] std::string ReadingLine(const PhotoReading& reading);

// A confidence to two decimals: "0.93", "1.00".
[[nodiscard]] std::string ConfidenceText(double confidence);

}  // namespace zorvane::photo
