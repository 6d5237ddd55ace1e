/*
 * Measures the reader by cross-validation. ReadHeldOut deals the distinct parts into folds, trains
 * one model per fold on the other folds' photos and reads the fold's own photos with it;
 * JudgedReadings then turns those results into pairs of confidence and right or wrong. Labels,
 * evidence and results are matched by photo index, so both calls need the same labels in the same
 * order.
 */
#include "held_out_readings.h"

#include <algorithm>
#include <map>
#include <string>

#include "evidence_reading.h"
#include "model_training.h"

namespace zorvane::photo {

HeldOutReadings ReadHeldOut(const std::vector<LabelledPhoto>& labels,
                            const std::vector<PhotoEvidence>& evidence,
                            const std::vector<PhotoEvidence>& withoutParts, int folds,
                            int maxReadings, const std::function<void(int)>& foldDone) {
    std::vector<std::string> parts;
    for (const auto& label : labels) {
        parts.push_back(label.part);
    }
    std::sort(parts.begin(), parts.end());
    parts.erase(std::unique(parts.begin(), parts.end()), parts.end());
    std::map<std::string, int> foldOfPart;
    // Sorted parts are dealt in turn, so the split does not depend on the order of the photos:
    // with 3 folds, parts A, B, C, D go to folds 0, 1, 2, 0. `folds` must be at least 1.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        foldOfPart[parts[i]] = static_cast<int>(i % static_cast<std::size_t>(folds));
    }
    HeldOutReadings held;
    held.results.resize(labels.size());
    for (const auto& label : labels) {
        held.foldOf.push_back(foldOfPart[label.part]);
    }
    for (int fold = 0; fold < folds; ++fold) {
        std::vector<TrainingPhoto> training;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            if (held.foldOf[i] != fold) {
                training.push_back({&evidence[i], labels[i].bands, labels[i].value});
            }
        }
        for (const PhotoEvidence& picture : withoutParts) {
            training.push_back({&picture, {}, 0});
        }
        // The reference is good for this fold only, as the next emplace_back may move the models.
        const ColourModel& model = held.models.emplace_back(TrainColourModel(training));
        for (std::size_t i = 0; i < labels.size(); ++i) {
            if (held.foldOf[i] == fold) {
                held.results[i] = ResultFromEvidence(evidence[i], model, maxReadings);
            }
        }
        foldDone(fold);
    }
    return held;
}

std::vector<JudgedConfidence> JudgedReadings(const HeldOutReadings& held,
                                             const std::vector<LabelledPhoto>& labels,
                                             const std::function<bool(int fold)>& keep) {
    std::vector<JudgedConfidence> judged;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (!keep(held.foldOf[i])) {
            continue;
        }
        const auto& readings = held.results[i].readings;
        // Photos without a reading are left out, so the list can be shorter than the labels.
        if (!readings.empty()) {
            judged.push_back(
                {readings.front().confidence, readings.front().value == labels[i].value});
        }
    }
    return judged;
}

}  // namespace zorvane::photo
