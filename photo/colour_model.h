#pragma once

#include <array>
#include <ostream>
#include <span>
#include <vector>

#include "confidence_calibration.h"
#include "small_gaussian.h"

namespace zorvane::photo {

// A linear score over features brought to zero mean and unit spread; its logistic is a
// probability.
struct LogisticWeights {
    std::vector<double> mean;
    std::vector<double> spread;
    std::vector<double> weights;
    double bias = 0;
};

[[nodiscard]] double LogisticScore(const LogisticWeights& logistic, std::span<const double> x);

// Colours as the development photos showed them, and as other cameras and lights would show
// them. The density is an even mixture of the two: a photo like the development ones is judged
// by the close fit, and a brighter or differently balanced one still finds its colours.
struct ColourDensity {
    SmallGaussian seen;
    SmallGaussian elsewhere;

    [[nodiscard]] bool Fitted() const { return seen.Fitted(); }
};

// The natural logarithm of the mixture's density at x.
[[nodiscard]] double LogDensity(const ColourDensity& density, std::span<const double> x);

// What the reader has learned from labelled photos:
// - per code colour, the light and colour of such bands beside the light and colour of their
//   body (6 numbers, see CandidateBand::colour), as photographed and under other lights;
// - the runs that are not bands, against the body's colour;
// - the spacing of the bands, per band count (BandSpacing);
// - runs of any kind, the yardstick a body's bands are measured against;
// - which of the bodies found holds the part (BodyChoiceFeatures);
// - how far to flatten the readings' likelihoods against the priors;
// - how to map the raw confidences to ones that mean what they say, learned on held-out parts.
struct ColourModel {
    std::array<ColourDensity, 13> colours;
    SmallGaussian plainBody;
    std::array<SmallGaussian, 7> spacing;
    ColourDensity anyRun;
    LogisticWeights bodyChoice;
    double temperature = 1;
    ConfidenceCalibration calibration;
};

// The model learned from the development photos, built into the program.
[[nodiscard]] const ColourModel& BuiltInColourModel();

// The model as C++ source defining BuiltInColourModel(), so a new model can be built in.
void WriteModelSource(std::ostream& out, const ColourModel& model);

}  // namespace zorvane::photo
