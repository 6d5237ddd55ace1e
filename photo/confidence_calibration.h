#pragma once

#include <vector>

namespace zorvane::photo {

// A monotone map from the reader's raw confidence to a probability that means what it says:
// the logistic of a line in the raw confidence's log-odds (Platt scaling). It keeps the readings'
// order.
struct ConfidenceCalibration {
    double slope = 1;
    double shift = 0;

    [[nodiscard]] double Calibrated(double raw) const;
};

// A raw confidence and whether the reading it was given to was right.
struct JudgedConfidence {
    double raw = 0;
    bool right = false;
};

// The map that best fits the judged confidences (maximum likelihood); no map without both kinds.
[[nodiscard]] ConfidenceCalibration FitCalibration(const std::vector<JudgedConfidence>& judged);

}  // namespace zorvane::photo
