// zorvane_photo_accuracy: how well the photo reader reads resistors it never learned from.
// Leave-parts-out cross-validation: the parts (all photos of one resistor) are dealt into five
// folds; the colour model learns from four and reads the photos of the fifth, five times over.
// Prints top-1 and top-3 value accuracy, the calibration of the confidence and the failures by
// cause, as Markdown tables.
#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "evidence_reading.h"
#include "held_out_readings.h"
#include "labelled_evidence.h"
#include "photo_labels.h"
#include "pictures_without_parts.h"

namespace {

using namespace zorvane;
using namespace zorvane::photo;

constexpr int kFolds = 5;
// Ten bins over confidences from 0 to 1, each 0.1 wide.
constexpr int kCalibrationBins = 10;

// What became of one photo; the outcome at an index belongs to the label at the same index. Ranks
// count from 0, so rank 0 means that the best reading is right.
struct Outcome {
    int rank = -1;  // of the labelled value among the readings; -1: not among them
    double confidence = 0;
    std::string cause;  // why the best reading is wrong; empty when it is right
    int bands = 0;
};

// Returns the first cause that fits, so the order of the tests matters: the best reading exists
// once the empty case is gone, and a reversed reading is named as such before colours are
// compared. main calls it only when the best reading does not have the labelled value.
std::string CauseOf(const PhotoResult& result, const LabelledPhoto& label) {
    if (result.failure == ReadFailure::NoResistor) {
        return "no resistor found";
    }
    if (result.readings.empty()) {
        return "bands not separable";
    }
    const auto& best = result.readings.front().bands;
    auto reversed = label.bands;
    std::reverse(reversed.begin(), reversed.end());
    if (best == reversed) {
        return "read backwards";
    }
    if (best.size() != label.bands.size()) {
        return "wrong band count";
    }
    // Both lists are equally long from here on, so one index serves both.
    int wrong = 0;
    for (std::size_t k = 0; k < best.size(); ++k) {
        wrong += best[k] != label.bands[k] ? 1 : 0;
    }
    return wrong == 1 ? "one colour wrong" : "several colours wrong";
}

// An empty group gives 0 instead of a division by zero.
double Percent(int part, int whole) {
    return whole > 0 ? 100.0 * part / whole : 0;
}

}  // namespace

// Gathers the evidence of the photos once, has it read fold by fold, then judges each photo with
// the model of its own fold; the rest only counts the outcomes. Tables go to standard output,
// progress and errors to standard error, so the Markdown can be redirected on its own.
int main(int argc, char** argv) {
    CLI::App app{
        "Measures the photo reader on parts it never learned from (five-fold, leaving whole parts "
        "out)."};
    std::filesystem::path folder, cache;
    app.add_option("PHOTOS", folder, "Folder of photos with labels.csv beside them")->required();
    app.add_option("--cache", cache, "Keep what the search found in this file between runs");
    CLI11_PARSE(app, argc, argv);

    std::vector<LabelledPhoto> labels;
    std::vector<PhotoEvidence> evidence;
    try {
        labels = ReadPhotoLabels(folder / "labels.csv");
        // The carriage return rewrites one progress line in place; the newline after the call ends
        // it.
        evidence = GatherLabelledEvidence(folder, labels, cache, [&](std::size_t done) {
            std::fprintf(stderr, "\rzorvane_photo_accuracy: %zu of %zu photos searched", done,
                         labels.size());
        });
        std::fprintf(stderr, "\n");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zorvane_photo_accuracy: %s\n", error.what());
        return 1;
    }
    const HeldOutReadings held =
        ReadHeldOut(labels, evidence, EvidenceWithoutParts(), kFolds, 5, [](int fold) {
            std::fprintf(stderr, "zorvane_photo_accuracy: fold %d of %d read\n", fold + 1, kFolds);
        });
    std::vector<Outcome> outcomes(labels.size());
    for (int fold = 0; fold < kFolds; ++fold) {
        // Each fold's confidences are calibrated by the map the other folds' readings give.
        ColourModel model = held.models[static_cast<std::size_t>(fold)];
        // The model is a copy, so the ones in held stay unchanged while each fold gets its own
        // map. A map fitted to the fold's own photos would make their confidences look better
        // calibrated than they would be on new ones.
        model.calibration = FitCalibration(
            JudgedReadings(held, labels, [fold](int other) { return other != fold; }));
        for (std::size_t i = 0; i < labels.size(); ++i) {
            // A photo is judged only in the fold it was dealt to, so its outcome is filled once,
            // by the model that did not learn from its part.
            if (held.foldOf[i] != fold) {
                continue;
            }
            const PhotoResult result = ResultFromEvidence(evidence[i], model, 5);
            Outcome& outcome = outcomes[i];
            outcome.bands = static_cast<int>(labels[i].bands.size());
            for (std::size_t k = 0; k < result.readings.size(); ++k) {
                // Values are compared, not bands, and the first match ends the search, so the rank
                // is the best place the labelled value reached. Without a match it stays -1.
                if (result.readings[k].value == labels[i].value) {
                    outcome.rank = static_cast<int>(k);
                    break;
                }
            }
            // A photo without readings counts with confidence 0, so it lands in the lowest bin as
            // a wrong one.
            outcome.confidence = result.readings.empty() ? 0 : result.readings.front().confidence;
            // This includes photos whose labelled value came second or later, not just those where
            // it is absent.
            if (outcome.rank != 0) {
                outcome.cause = CauseOf(result, labels[i]);
            }
        }
    }

    std::printf("| photos | parts | top-1 | top-3 |\n| --- | --- | --- | --- |\n");
    // 0 stands for all photos; a photo with another band count than 4 or 5 shows up in that row
    // alone.
    for (const int bands : {0, 4, 5}) {
        int count = 0, top1 = 0, top3 = 0;
        std::vector<std::string> partsHere;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            if (bands != 0 && outcomes[i].bands != bands) {
                continue;
            }
            ++count;
            partsHere.push_back(labels[i].part);
            top1 += outcomes[i].rank == 0 ? 1 : 0;
            // The lower bound is needed because -1, for not found, would also pass as less than 3.
            top3 += outcomes[i].rank >= 0 && outcomes[i].rank < 3 ? 1 : 0;
        }
        // std::unique drops only neighbouring duplicates, so the part names have to be sorted
        // before they are counted.
        std::sort(partsHere.begin(), partsHere.end());
        partsHere.erase(std::unique(partsHere.begin(), partsHere.end()), partsHere.end());
        std::printf("| %s %d | %zu | %.1f%% | %.1f%% |\n",
                    bands == 0   ? "all"
                    : bands == 4 ? "4 bands"
                                 : "5 bands",
                    count, partsHere.size(), Percent(top1, count), Percent(top3, count));
    }

    std::printf(
        "\n| confidence of the best reading | readings | mean confidence | right |\n| --- | --- | "
        "--- | --- |\n");
    std::array<int, kCalibrationBins> inBin{}, rightInBin{};
    std::array<double, kCalibrationBins> sumInBin{};
    for (const Outcome& outcome : outcomes) {
        // A confidence of 0.37 falls into bin 3. One of exactly 1 would give 10, past the end of
        // the arrays, and is held to bin 9.
        const int bin =
            std::min(kCalibrationBins - 1, static_cast<int>(outcome.confidence * kCalibrationBins));
        ++inBin[static_cast<std::size_t>(bin)];
        sumInBin[static_cast<std::size_t>(bin)] += outcome.confidence;
        rightInBin[static_cast<std::size_t>(bin)] += outcome.rank == 0 ? 1 : 0;
    }
    double calibrationError = 0;
    for (std::size_t bin = 0; bin < inBin.size(); ++bin) {
        // An empty bin has no mean to compute, so it gets no row and adds nothing to the error.
        if (inBin[bin] == 0) {
            continue;
        }
        const double mean = sumInBin[bin] / inBin[bin];
        const double hit = static_cast<double>(rightInBin[bin]) / inBin[bin];
        // Each bin's gap between mean confidence and share of right readings is weighted by its
        // share of the photos: 20 of 100 photos with a mean of 0.85 and 0.75 right add 0.10 * 0.2
        // = 0.02.
        calibrationError +=
            std::abs(mean - hit) * inBin[bin] / static_cast<double>(outcomes.size());
        std::printf("| %.1f to %.1f | %d | %.2f | %.0f%% |\n",
                    static_cast<double>(bin) / kCalibrationBins,
                    static_cast<double>(bin + 1) / kCalibrationBins, inBin[bin], mean, 100 * hit);
    }
    std::printf("\nExpected calibration error: %.3f\n", calibrationError);

    // The map sorts the causes by name, and only causes that occurred get a row.
    std::map<std::string, int> causes;
    for (const Outcome& outcome : outcomes) {
        if (!outcome.cause.empty()) {
            ++causes[outcome.cause];
        }
    }
    std::printf("\n| failure of the best reading | photos |\n| --- | --- |\n");
    for (const auto& [cause, count] : causes) {
        std::printf("| %s | %d |\n", cause.c_str(), count);
    }
    return 0;
}
