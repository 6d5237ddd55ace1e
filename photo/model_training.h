#pragma once

#include <vector>

#include "body_evidence.h"
#include "colour_model.h"
#include "iec_colour.h"
#include "milliohms.h"

namespace zorvane::photo {

// A photo to learn from: what the reader saw in it and what the part really is.
struct TrainingPhoto {
    const PhotoEvidence* evidence = nullptr;
    std::vector<IecColour> bands;  // first band first
    Milliohms value = 0;
};

// Learns the colour model from labelled photos. The bands of each photo's likeliest body are
// matched to its label (which runs, which direction) by the model learned so far, starting from
// rough colours, and the densities fitted again, a few rounds; then the choice between bodies is
// learned from which bodies' best readings give the labelled value. Photos without bands show no
// part: they teach the choice between bodies only, that none of their bodies holds one. The same
// photos give the same model.
[[nodiscard]] ColourModel TrainColourModel(const std::vector<TrainingPhoto>& photos);

}  // namespace zorvane::photo
