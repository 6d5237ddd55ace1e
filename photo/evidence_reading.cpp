#include "evidence_reading.h"

#include <algorithm>
#include <cmath>

#include "band_code.h"
#include "candidate_bands.h"
#include "reading_ranker.h"

namespace zorvane::photo {
namespace {

// Below this belief that the best body holds a resistor, the picture holds none.
constexpr double kLeastBodyBelief = 0.02;

double Logistic(double score) {
    return 1 / (1 + std::exp(-score));
}

PhotoResult Failed(ReadFailure failure) {
    PhotoResult result;
    result.failure = failure;
    return result;
}

struct Judged {
    std::size_t body = 0;
    std::vector<CandidateBand> candidates;
    BodyReadings readings;
    double belief = 0;
};

BodyOutline Outline(const BodyEvidence& body, bool fromEnd) {
    BodyOutline outline;
    const PixelPoint start = body.AtColumn(body.start), end = body.AtColumn(body.end);
    outline.ends =
        fromEnd ? std::array<PixelPoint, 2>{end, start} : std::array<PixelPoint, 2>{start, end};
    outline.width = body.width;
    return outline;
}

}  // namespace

std::string FailureText(ReadFailure failure) {
    switch (failure) {
        case ReadFailure::NoResistor:
            return "No resistor was found in the photo.";
        case ReadFailure::BandsNotSeparable:
            return "The resistor's bands could not be told apart.";
        case ReadFailure::Stopped:
            return "The reading was stopped.";
    }
    return {};
}

PhotoResult ResultFromEvidence(const PhotoEvidence& evidence, const ColourModel& model,
                               int maxReadings, ReadingDirection direction) {
    if (evidence.bodies.empty()) {
        return Failed(ReadFailure::NoResistor);
    }
    const auto keep = static_cast<std::size_t>(std::max(1, maxReadings));
    std::optional<Judged> best;
    double bestScore = 0;
    for (std::size_t i = 0; i < evidence.bodies.size(); ++i) {
        const BodyEvidence& body = evidence.bodies[i];
        Judged judged{i, CandidateBands(body), {}, 0};
        judged.readings =
            RankReadings(body, judged.candidates, model, keep,
                         body.source == BodySource::Caller ? direction : ReadingDirection::Either);
        const double score =
            body.source == BodySource::Caller
                ? 0
                : LogisticScore(model.bodyChoice, BodyChoiceFeatures(body, i, judged.candidates,
                                                                     judged.readings, model));
        judged.belief = body.source == BodySource::Caller ? 1.0 : Logistic(score);
        if (!best || score > bestScore) {
            bestScore = score;
            best = std::move(judged);
        }
    }
    const BodyEvidence& body = evidence.bodies[best->body];
    if (best->belief < kLeastBodyBelief) {
        return Failed(ReadFailure::NoResistor);
    }
    PhotoResult result;
    for (const RankedReading& ranked : best->readings.readings) {
        PhotoReading reading;
        reading.bands = ranked.bands;
        try {
            const ResistorCode code = DecodeBands(ranked.bands);
            reading.value = code.value;
            reading.tolerancePercent = code.tolerancePercent;
        } catch (const CodeRefused&) {
            continue;
        }
        // Calibration may raise a confidence, but never above the belief that the body holds a
        // part at all: photos of parts teach it nothing about pictures without one.
        reading.confidence =
            std::min(best->belief, model.calibration.Calibrated(best->belief * ranked.probability));
        for (const std::size_t run : ranked.runs) {
            const CandidateBand& band = best->candidates[run];
            reading.bandCentres.push_back(body.AtColumn(0.5 * (band.start + band.end)));
        }
        result.readings.push_back(std::move(reading));
    }
    bool fromEnd = false;
    if (!best->readings.readings.empty()) {
        const auto& runs = best->readings.readings.front().runs;
        fromEnd = runs.size() >= 2 && runs.front() > runs.back();
    }
    result.body = Outline(body, fromEnd);
    if (result.readings.empty()) {
        result.failure = ReadFailure::BandsNotSeparable;
    }
    return result;
}

}  // namespace zorvane::photo
