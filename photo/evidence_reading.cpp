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

// Readings each body gives to the pool: enough that a code second on one body and first on
// another is counted from both.
constexpr std::size_t kReadingsPooled = 10;

struct Judged {
    std::size_t body = 0;
    std::vector<CandidateBand> candidates;
    BodyReadings readings;
    double belief = 0;
    double weight = 0;  // the belief its readings count by in the pool
};

// One code as all bodies read it: its summed share, and the body and reading that gave the
// most of it, which say where its bands lie.
struct Pooled {
    std::vector<IecColour> bands;
    double share = 0;
    double bestShare = 0;
    std::size_t body = 0;
    std::size_t reading = 0;
};

// A body counts this share of its belief in the pool when it lies across a longer body, within
// its outline, and is not much longer than that body is wide: it may be a band of that body (a
// flat band's shading reads as stripes), read as a short body of its own.
constexpr double kAcrossShare = 0.2;
constexpr double kAcrossCosine = 0.5;
constexpr double kAcrossLength = 1.5;
// Only a body clearly longer than wide has a direction to lie across.
constexpr double kOuterAspect = 2.5;

bool LiesAcrossInside(const BodyEvidence& inner, const BodyEvidence& outer) {
    const PixelPoint a0 = outer.AtColumn(outer.start), a1 = outer.AtColumn(outer.end);
    const PixelPoint b0 = inner.AtColumn(inner.start), b1 = inner.AtColumn(inner.end);
    const double ax = a1.x - a0.x, ay = a1.y - a0.y, bx = b1.x - b0.x, by = b1.y - b0.y;
    const double outerLength = std::hypot(ax, ay), innerLength = std::hypot(bx, by);
    if (outerLength < kOuterAspect * outer.width || innerLength <= 0 ||
        innerLength > kAcrossLength * outer.width) {
        return false;
    }
    if (std::abs(ax * bx + ay * by) / (outerLength * innerLength) > kAcrossCosine) {
        return false;
    }
    const double cx = 0.5 * (b0.x + b1.x) - 0.5 * (a0.x + a1.x);
    const double cy = 0.5 * (b0.y + b1.y) - 0.5 * (a0.y + a1.y);
    const double along = (cx * ax + cy * ay) / outerLength;
    const double across = (-cx * ay + cy * ax) / outerLength;
    return std::abs(along) <= 0.5 * outerLength && std::abs(across) <= 0.5 * outer.width;
}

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
    std::vector<Judged> judged;
    double mostBelief = 0, totalWeight = 0;
    for (std::size_t i = 0; i < evidence.bodies.size(); ++i) {
        const BodyEvidence& body = evidence.bodies[i];
        Judged one{i, CandidateBands(body), {}, 0};
        one.readings =
            RankReadings(body, one.candidates, model, kReadingsPooled,
                         body.source == BodySource::Caller ? direction : ReadingDirection::Either);
        one.belief = body.source == BodySource::Caller
                         ? 1.0
                         : Logistic(LogisticScore(
                               model.bodyChoice,
                               BodyChoiceFeatures(body, i, one.candidates, one.readings, model)));
        judged.push_back(std::move(one));
    }
    // A body that may be a band of another counts less in the pool, but the belief that some
    // body holds a part stays: real bodies lie across false long ones too.
    for (Judged& inner : judged) {
        const BodyEvidence& body = evidence.bodies[inner.body];
        inner.weight = inner.belief;
        if (body.source != BodySource::Caller &&
            std::any_of(evidence.bodies.begin(), evidence.bodies.end(),
                        [&](const BodyEvidence& outer) { return LiesAcrossInside(body, outer); })) {
            inner.weight *= kAcrossShare;
        }
        mostBelief = std::max(mostBelief, inner.belief);
        totalWeight += inner.weight;
    }
    if (mostBelief < kLeastBodyBelief) {
        return Failed(ReadFailure::NoResistor);
    }
    // Several guesses often find the same part: each body's readings count by the belief that
    // it holds the part, so that a code read from more of them, or more surely, comes first.
    std::vector<Pooled> pooled;
    for (std::size_t j = 0; j < judged.size(); ++j) {
        const double weight = judged[j].weight / totalWeight;
        for (std::size_t k = 0; k < judged[j].readings.readings.size(); ++k) {
            const RankedReading& ranked = judged[j].readings.readings[k];
            const double share = weight * ranked.probability;
            auto it = std::find_if(pooled.begin(), pooled.end(),
                                   [&](const Pooled& p) { return p.bands == ranked.bands; });
            if (it == pooled.end()) {
                pooled.push_back({ranked.bands, 0, 0, j, k});
                it = pooled.end() - 1;
            }
            it->share += share;
            if (share > it->bestShare) {
                it->bestShare = share;
                it->body = j;
                it->reading = k;
            }
        }
    }
    std::stable_sort(pooled.begin(), pooled.end(),
                     [](const Pooled& a, const Pooled& b) { return a.share > b.share; });
    PhotoResult result;
    for (const Pooled& code : pooled) {
        if (result.readings.size() >= keep) {
            break;
        }
        PhotoReading reading;
        reading.bands = code.bands;
        try {
            const ResistorCode decoded = DecodeBands(code.bands);
            reading.value = decoded.value;
            reading.tolerancePercent = decoded.tolerancePercent;
        } catch (const CodeRefused&) {
            continue;
        }
        // Calibration may raise a confidence, but never above the belief that a body holds a
        // part at all: photos of parts teach it nothing about pictures without one.
        reading.confidence =
            std::min(mostBelief, model.calibration.Calibrated(mostBelief * code.share));
        const Judged& source = judged[code.body];
        const BodyEvidence& body = evidence.bodies[source.body];
        for (const std::size_t run : source.readings.readings[code.reading].runs) {
            const CandidateBand& band = source.candidates[run];
            reading.bandCentres.push_back(body.AtColumn(0.5 * (band.start + band.end)));
        }
        result.readings.push_back(std::move(reading));
    }
    if (pooled.empty()) {
        const auto strongest =
            std::max_element(judged.begin(), judged.end(),
                             [](const Judged& a, const Judged& b) { return a.belief < b.belief; });
        result.body = Outline(evidence.bodies[strongest->body], false);
    } else {
        const Judged& source = judged[pooled.front().body];
        const auto& runs = source.readings.readings[pooled.front().reading].runs;
        result.body =
            Outline(evidence.bodies[source.body], runs.size() >= 2 && runs.front() > runs.back());
    }
    if (result.readings.empty()) {
        result.failure = ReadFailure::BandsNotSeparable;
    }
    return result;
}

}  // namespace zorvane::photo
