#pragma once

#include "body_evidence.h"
#include "colour_model.h"
#include "photo_reading.h"

namespace zorvane::photo {

// The readings of the body likeliest to hold the part, as ReadResistor gives them, with the
// model given; the tools that measure a model trained on part of the photos read through this.
// With `direction`, a body found between the caller's ends is read that way only.
[[nodiscard]] PhotoResult ResultFromEvidence(const PhotoEvidence& evidence,
                                             const ColourModel& model, int maxReadings,
                                             ReadingDirection direction = ReadingDirection::Either);

}  // namespace zorvane::photo
