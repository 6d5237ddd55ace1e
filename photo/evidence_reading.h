#pragma once

#include "body_evidence.h"
#include "colour_model.h"
#include "photo_reading.h"

namespace zorvane::photo {

// The readings of the body likeliest to hold the part, as ReadResistor gives them, with the
// model given; the tools that measure a model trained on part of the photos read through this.
[[nodiscard]] PhotoResult ResultFromEvidence(const PhotoEvidence& evidence,
                                             const ColourModel& model, int maxReadings);

}  // namespace zorvane::photo
