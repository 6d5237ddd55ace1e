/*
 * Turns a picture into measured descriptions of bodies. Given the caller's two ends, it measures
 * the one body between them and skips the searches. Otherwise three searches over a small image
 * propose guesses, several threads measure them against the pyramid, and Describe flattens each
 * result into plain numbers. A guess and its measured body share an index, which is how the body
 * gets its source back.
 */
#include "body_evidence.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "blob_search.h"
#include "colour_profile.h"
#include "image_pyramid.h"
#include "search_image.h"
#include "settled_body.h"
#include "silhouette_search.h"
#include "stripe_search.h"

namespace zorvane::photo {
namespace {

constexpr int kStripedGuesses = 4;
constexpr int kBlobGuesses = 3;
constexpr int kSilhouetteGuesses = 3;
constexpr float kBodyTolerance = 9.f;

// One end (side -1 or 1) of a guess whose length is known: the body is taken as it was seen.
cv::Point2d EndOf(const BodyCandidate& guess, int side) {
    const double angle = guess.angleDegrees * CV_PI / 180.0;
    // A guess of length 100 at angle 0 centred on (200, 80) ends at (150, 80) and (250, 80).
    return guess.centre + 0.5 * side * guess.length * cv::Point2d(std::cos(angle), std::sin(angle));
}

BodyEvidence Describe(const SettledBody& body, BodySource source) {
    BodyEvidence evidence;
    // Taking column 0 on the middle row makes AtColumn follow the body's centre line.
    const double middle = 0.5 * (body.top + body.bottom);
    const cv::Point2d origin = body.strip.ToPicture(0, middle);
    evidence.origin = {origin.x, origin.y};
    evidence.step = {body.strip.along.x, body.strip.along.y};
    // Rows 10 to 50 at 0.5 picture pixels a sample give a width of 20.
    evidence.width = (body.bottom - body.top) * body.strip.PicturePixelsPerSample();
    evidence.start = body.start;
    evidence.end = body.end;
    const auto colours = ColumnColours(body.strip, body.top, body.bottom);
    const auto pieces = ConstantPieces(colours, body.start, body.end);
    // The body's own colour comes from the same pieces that CandidateBands later compares with it.
    const cv::Vec3f own = DominantColour(pieces, body.start, body.end, kBodyTolerance);
    evidence.bodyLab = {own[0], own[1], own[2]};
    for (const ColourPiece& piece : pieces) {
        evidence.pieces.push_back(
            {piece.start, piece.end, {piece.lab[0], piece.lab[1], piece.lab[2]}});
    }
    const BodyTraits& t = body.traits;
    evidence.aspect = t.aspect;
    evidence.strongBands = t.strongBands;
    evidence.sideInside = t.sideInside;
    evidence.sideOutside = t.sideOutside;
    evidence.bounded = t.bounded;
    evidence.relativeWidth = t.relativeWidth;
    evidence.offCentre = t.offCentre;
    evidence.shapeScore = t.score;
    evidence.source = source;
    return evidence;
}

// A positive length fixes both ends; with length 0 SettleBody has to find them from the guess.
std::optional<SettledBody> Measure(const ImagePyramid& pyramid, const BodyCandidate& guess) {
    return guess.length > 0 ? BodyBetween(pyramid, EndOf(guess, -1), EndOf(guess, 1))
                            : SettleBody(pyramid, guess);
}

// Every guess measured, on all cores: they are independent, and settling them is most of the
// reader's time. A guess not reached before `stop` stays empty.
std::vector<std::optional<SettledBody>> MeasureAll(
    const ImagePyramid& pyramid, const std::vector<std::pair<BodyCandidate, BodySource>>& guesses,
    std::stop_token stop) {
    // The slots exist before any thread starts and each index is handed out once, so threads write
    // to different elements and need no lock.
    std::vector<std::optional<SettledBody>> bodies(guesses.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        // A stop is noticed only between guesses: a measurement under way is finished and stored.
        for (std::size_t i = next++; i < guesses.size() && !stop.stop_requested(); i = next++) {
            bodies[i] = Measure(pyramid, guesses[i].first);
        }
    };
    // hardware_concurrency may return 0, hence the floor of 1. With no guesses there are no
    // helpers and work returns at once.
    const std::size_t helpers =
        std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()), guesses.size());
    {
        // The calling thread works too, so one thread fewer is started. The threads join as this
        // block closes, before the results are returned.
        std::vector<std::jthread> threads;
        for (std::size_t t = 1; t < helpers; ++t) {
            threads.emplace_back(work);
        }
        work();
    }
    return bodies;
}

}  // namespace

PhotoEvidence GatherEvidence(const ImageView& image,
                             const std::optional<std::array<PixelPoint, 2>>& ends,
                             std::stop_token stop) {
    PhotoEvidence evidence;
    const ImagePyramid pyramid(image);
    if (ends) {
        const auto& [a, b] = *ends;
        // The caller's body is reported whatever its shape score.
        if (auto body = BodyBetween(pyramid, {a.x, a.y}, {b.x, b.y})) {
            evidence.bodies.push_back(Describe(*body, BodySource::Caller));
        }
        return evidence;
    }
    const SearchImage small = MakeSearchImage(pyramid);
    // The blob and silhouette searches run beside the stripe search, which spreads its angles
    // over the cores: whichever core is free takes the next piece of work.
    std::vector<BodyCandidate> blobs, silhouettes;
    // This thread writes blobs and silhouettes by reference. Being declared after them and after
    // the small image, it is joined before they are destroyed even if the stripe search throws.
    std::jthread shapes([&] {
        blobs = FindThickBlobs(small, kBlobGuesses);
        silhouettes = FindSilhouettes(small, kSilhouetteGuesses);
    });
    const std::vector<BodyCandidate> stripes = FindStripedBodies(small, kStripedGuesses);
    // Neither list may be read before this join.
    shapes.join();
    std::vector<std::pair<BodyCandidate, BodySource>> guesses;
    for (const auto& guess : stripes) {
        guesses.emplace_back(guess, BodySource::Stripes);
    }
    for (const auto& guess : blobs) {
        guesses.emplace_back(guess, BodySource::Blob);
    }
    for (const auto& guess : silhouettes) {
        guesses.emplace_back(guess, BodySource::Silhouette);
    }
    const auto bodies = MeasureAll(pyramid, guesses, stop);
    for (std::size_t i = 0; i < guesses.size(); ++i) {
        if (bodies[i] && bodies[i]->traits.score > 0) {
            evidence.bodies.push_back(Describe(*bodies[i], guesses[i].second));
        }
    }
    // Equal scores keep the order of the guesses: stripes, then blobs, then silhouettes.
    std::stable_sort(
        evidence.bodies.begin(), evidence.bodies.end(),
        [](const BodyEvidence& a, const BodyEvidence& b) { return a.shapeScore > b.shapeScore; });
    return evidence;
}

}  // namespace zorvane::photo
