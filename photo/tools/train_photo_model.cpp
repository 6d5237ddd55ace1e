// zorvane-train-photo: learns the photo reader's colour model from labelled photos and writes it
// as the C++ source that builds it into the program.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "held_out_readings.h"
#include "labelled_evidence.h"
#include "model_training.h"
#include "photo_labels.h"
#include "pictures_without_parts.h"

namespace {

constexpr int kCalibrationFolds = 5;
constexpr int kReadingsJudged = 5;

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{
        "Learns the photo reader's colour model from labelled photos (a folder with labels.csv) "
        "and "
        "writes it as C++ source."};
    std::filesystem::path folder, output, cache;
    app.add_option("PHOTOS", folder, "Folder of photos with labels.csv beside them")->required();
    app.add_option("-o,--output", output, "The C++ source to write (default: standard output)");
    app.add_option("--cache", cache, "Keep what the search found in this file between runs");
    // Returns from main here when the arguments do not parse or only help was asked for.
    CLI11_PARSE(app, argc, argv);

    try {
        using namespace zorvane::photo;
        const auto labels = ReadPhotoLabels(folder / "labels.csv");
        const auto evidence = GatherLabelledEvidence(folder, labels, cache, [&](std::size_t done) {
            // The carriage return rewrites one progress line in place. Progress goes to standard
            // error because standard output may carry the generated source.
            std::fprintf(stderr, "\rzorvane-train-photo: %zu of %zu photos searched", done,
                         labels.size());
        });
        std::fprintf(stderr, "\n");
        const auto withoutParts = EvidenceWithoutParts();
        std::vector<TrainingPhoto> photos;
        // Evidence and labels are paired by index, so both must keep the same order. Each training
        // photo points into `evidence` or `withoutParts`, which must therefore stay unchanged
        // until training is done.
        for (std::size_t i = 0; i < labels.size(); ++i) {
            photos.push_back({&evidence[i], labels[i].bands, labels[i].value});
        }
        // Pictures without parts join the training with no bands and a value of 0.
        for (const PhotoEvidence& picture : withoutParts) {
            photos.push_back({&picture, {}, 0});
        }
        // The confidences are calibrated on photos of parts each model never learned from.
        const HeldOutReadings held = ReadHeldOut(
            labels, evidence, withoutParts, kCalibrationFolds, kReadingsJudged, [](int fold) {
                std::fprintf(stderr, "zorvane-train-photo: fold %d of %d read\n", fold + 1,
                             kCalibrationFolds);
            });
        // The model that is written learns from all the photos; the held-out readings serve only
        // to fit its calibration, which is set afterwards.
        ColourModel model = TrainColourModel(photos);
        model.calibration = FitCalibration(JudgedReadings(held, labels, [](int) { return true; }));
        if (output.empty()) {
            WriteModelSource(std::cout, model);
        } else {
            // Opening the file empties it, so this waits until training has succeeded: an
            // exception before this point leaves an earlier model source as it was.
            std::ofstream out(output);
            WriteModelSource(out, model);
            if (!out) {
                std::cerr << "zorvane-train-photo: cannot write " << output.string() << ".\n";
                return 1;
            }
        }
    } catch (const std::exception& error) {
        // Exceptions from reading labels, searching or training end here, as one message and exit
        // code 1.
        std::cerr << "zorvane-train-photo: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
