#pragma once

#include <functional>
#include <vector>

#include "body_evidence.h"
#include "colour_model.h"
#include "confidence_calibration.h"
#include "photo_labels.h"
#include "photo_reading.h"

namespace zorvane::photo {

// How the reader reads photos of parts it never learned from: the parts (all photos of one
// resistor) are dealt into `folds`; a colour model learns from the others' photos and reads each
// fold's photos, fold after fold; every model also learns from `withoutParts`, pictures that show
// no part. The confidences are raw (not calibrated).
struct HeldOutReadings {
    std::vector<PhotoResult> results;  // one a photo, in the order of the labels
    std::vector<int> foldOf;           // the fold each photo was held out in
    std::vector<ColourModel> models;   // the model each fold was read with
};

[[nodiscard]] HeldOutReadings ReadHeldOut(const std::vector<LabelledPhoto>& labels,
                                          const std::vector<PhotoEvidence>& evidence,
                                          const std::vector<PhotoEvidence>& withoutParts, int folds,
                                          int maxReadings,
                                          const std::function<void(int)>& foldDone);

// The best reading's raw confidence and whether it gives the labelled value, over the photos
// whose fold `keep` accepts: the confidence users go by is the best reading's.
[[nodiscard]] std::vector<JudgedConfidence> JudgedReadings(
    const HeldOutReadings& held, const std::vector<LabelledPhoto>& labels,
    const std::function<bool(int fold)>& keep);

}  // namespace zorvane::photo
