/*
 * Runs a reading from pixels to result: it refuses pictures of unusable shape, gathers evidence
 * from the rest, then has the built-in colour model turn that into readings.
 */
#include "photo_reading.h"

#include <algorithm>

#include "body_evidence.h"
#include "colour_model.h"
#include "evidence_reading.h"

namespace zorvane::photo {
namespace {

constexpr int kSmallestSide = 16;
constexpr int kMostStretch = 100;

bool Readable(const ImageView& image) {
    if (image.pixels == nullptr || image.width < kSmallestSide || image.height < kSmallestSide ||
        image.stride < static_cast<std::ptrdiff_t>(image.width) * 3) {
        return false;
    }
    const int longSide = std::max(image.width, image.height);
    // At least 16 after the check above, so the division cannot be by zero.
    const int shortSide = std::min(image.width, image.height);
    return longSide / shortSide <= kMostStretch;
}

}  // namespace

PhotoResult ReadResistor(const ImageView& image, const ReaderOptions& options) {
    PhotoResult result;
    if (!Readable(image)) {
        result.failure = ReadFailure::NoResistor;
        return result;
    }
    const PhotoEvidence evidence = GatherEvidence(image, options.ends, options.stop);
    // Checked before the evidence is used, since a stop during gathering may have left it
    // incomplete.
    if (options.stop.stop_requested()) {
        result.failure = ReadFailure::Stopped;
        return result;
    }
    return ResultFromEvidence(evidence, BuiltInColourModel(), options.maxReadings, options.direction);
}

}  // namespace zorvane::photo
