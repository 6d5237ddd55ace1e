/*
 * Turns the candidate runs of a body into ranked colour codes by scoring in natural logs.
 * RankReadings first builds every arrangement of runs with an upper bound on its score, then tries
 * colours on the arrangements in falling order of bound until the rest cannot matter. Scores of
 * the same code are summed, and the sums are scaled to probabilities. BodyChoiceFeatures later
 * uses the summed evidence and the best reading to describe the body itself.
 */
#include "reading_ranker.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "band_roles.h"
#include "code_prior.h"
#include "run_subsets.h"

namespace zorvane::photo {
namespace {

// Colours tried per band: a band's fourth likeliest colour never wins a reading.
constexpr std::size_t kColoursPerBand = 3;
constexpr int kFewestBands = 3;
constexpr int kMostBands = 6;

// The log of the two summed likelihoods. Taking the larger out first keeps exp in range: -1000 and
// -1000 give -1000 + log 2, about -999.3, where exp(-1000) alone would round to zero.
double LogSumExp(double a, double b) {
    const double top = std::max(a, b);
    return top + std::log(std::exp(a - top) + std::exp(b - top));
}

// One code with all its arrangements merged: logScore sums them, while bestScore and runs follow
// the best single one. bestScore starts as a copy of logScore, so logScore must stay declared
// before it.
struct Scored {
    double logScore;
    std::vector<std::size_t> runs;
    std::vector<IecColour> bands;
    double bestScore = logScore;
};

// One choice of runs in one order, with the likeliest colours each run may hold there.
struct Arrangement {
    std::vector<std::size_t> runs;
    std::vector<std::vector<std::pair<double, IecColour>>> options;
    double base = 0;   // everything but the colours and the figures
    double bound = 0;  // the best score any code of this arrangement can reach
};

// Readings this far (natural log) below the best add nothing that shows.
constexpr double kNegligible = 30;

// The length leads and each colour takes one base-16 digit, so codes of different lengths cannot
// share a key. Six bands stay below 7 * 16^6, which fits in 32 bits.
std::uint32_t CodeKey(const std::vector<IecColour>& code) {
    std::uint32_t key = static_cast<std::uint32_t>(code.size());
    for (const IecColour colour : code) {
        key = key * 16 + static_cast<std::uint32_t>(colour);
    }
    return key;
}

// The next choice of colours, the last band's turning fastest; false after the last.
bool Advance(std::vector<std::size_t>& pick,
             const std::vector<std::vector<std::pair<double, IecColour>>>& options) {
    // Works like an odometer: a place that runs past its options returns to 0 and carries to the
    // place before it. Every place must have at least one option.
    for (std::size_t k = pick.size(); k-- > 0;) {
        if (++pick[k] < options[k].size()) {
            return true;
        }
        pick[k] = 0;
    }
    return false;
}

// Serves as the ceiling for the figures in an arrangement's bound. If some code could score
// higher, the search might stop before reaching it.
double BestFiguresLogPrior(int bandCount) {
    // Two brown digits are in every series: no code's figures are likelier.
    const std::vector<IecColour> brown(static_cast<std::size_t>(bandCount), IecColour::Brown);
    return FiguresLogPrior(brown);
}

}  // namespace

// Needs at least two runs, because the last gap is read without a check; RankReadings passes three
// or more.
std::array<double, 5> BandSpacing(const BodyEvidence& body,
                                  const std::vector<CandidateBand>& candidates,
                                  const std::vector<std::size_t>& runsInOrder) {
    const std::size_t n = runsInOrder.size();
    std::vector<double> centre(n), width(n);
    for (std::size_t k = 0; k < n; ++k) {
        const CandidateBand& band = candidates[runsInOrder[k]];
        centre[k] = 0.5 * (band.start + band.end);
        width[k] = band.end - band.start;
    }
    std::vector<double> gap(n - 1);
    for (std::size_t k = 0; k + 1 < n; ++k) {
        gap[k] = std::abs(centre[k + 1] - centre[k]);
    }
    // The last gap is kept apart from the mean. Centres at 10, 20, 30 and 45 give regular gaps of
    // 10 and 10, a spread of 0, and a last gap of 15, so the first value is log 1.5, about 0.41.
    const std::size_t regular = n >= 2 ? n - 2 : 0;
    double meanGap = 0;
    for (std::size_t k = 0; k < regular; ++k) {
        meanGap += gap[k];
    }
    meanGap /= static_cast<double>(std::max<std::size_t>(1, regular));
    double gapSpread = 0;
    for (std::size_t k = 0; k < regular; ++k) {
        gapSpread += (gap[k] - meanGap) * (gap[k] - meanGap);
    }
    // Dividing by the mean makes the spread independent of the body's size in samples; the floor
    // of 1 avoids dividing by nearly nothing.
    gapSpread = std::sqrt(gapSpread / static_cast<double>(std::max<std::size_t>(1, regular))) /
                std::max(meanGap, 1.0);
    double meanWidth = 0;
    for (const double w : width) {
        meanWidth += w;
    }
    meanWidth /= static_cast<double>(n);
    double widthSpread = 0;
    for (const double w : width) {
        widthSpread += (w - meanWidth) * (w - meanWidth);
    }
    widthSpread = std::sqrt(widthSpread / static_cast<double>(n)) / std::max(meanWidth, 1.0);
    const double length = body.end - body.start;
    // Runs keep their column positions even when read backwards, so the room before the first band
    // is measured from whichever end the reading starts at.
    const bool forwards = centre[n - 1] > centre[0];
    const CandidateBand& first = candidates[runsInOrder.front()];
    const CandidateBand& last = candidates[runsInOrder.back()];
    const double before = forwards ? first.start - body.start : body.end - first.end;
    const double after = forwards ? body.end - last.end : last.start - body.start;
    // Reading the same runs the other way swaps the two rooms and so flips the sign of the last
    // value. The added 2 keeps its log finite when a band touches an end of the body.
    return {std::log(gap[n - 2] / std::max(meanGap, 1.0)), gapSpread, widthSpread,
            std::abs(centre[n - 1] - centre[0]) / std::max(length, 1.0),
            std::log((before + 2) / (after + 2))};
}

BodyReadings RankReadings(const BodyEvidence& body, const std::vector<CandidateBand>& candidates,
                          const ColourModel& model, std::size_t keep, ReadingDirection direction) {
    BodyReadings result;
    result.logEvidence = kImpossible;
    const std::size_t m = candidates.size();
    // Too few runs for the shortest code: no readings, and evidence that marks the body as
    // impossible.
    if (m < static_cast<std::size_t>(kFewestBands)) {
        return result;
    }
    // Divides the colour log densities but not the spacing or the priors, so a higher value gives
    // colour less say against them.
    const double t = model.temperature;
    // Worked out once per run, since the same run returns in many arrangements.
    std::vector<std::array<double, 13>> colourFit(m);
    std::vector<double> plainFit(m);
    for (std::size_t i = 0; i < m; ++i) {
        for (std::size_t c = 0; c < colourFit[i].size(); ++c) {
            // A colour without a fitted model is ruled out here and so drops out of the options
            // below.
            colourFit[i][c] = model.colours[c].Fitted()
                                  ? LogDensity(model.colours[c], candidates[i].colour) / t
                                  : kImpossible;
        }
        plainFit[i] = LogDensity(model.plainBody, candidates[i].againstBody) / t;
    }
    std::vector<Arrangement> arrangements;
    for (int n = kFewestBands; n <= kMostBands && static_cast<std::size_t>(n) <= m; ++n) {
        const auto roles = BandRoles(n);
        const SmallGaussian& spacing = model.spacing[static_cast<std::size_t>(n)];
        const auto subsets = RunSubsets(m, static_cast<std::size_t>(n));
        for (const auto& subset : subsets) {
            // Runs that are not bands must be explained as plain body. Each arrangement thus
            // accounts for all the candidates, which makes codes of different lengths comparable.
            double plain = 0;
            for (std::size_t i = 0; i < m; ++i) {
                if (std::find(subset.begin(), subset.end(), i) == subset.end()) {
                    plain += plainFit[i];
                }
            }
            for (const bool backwards : {false, true}) {
                if ((backwards && direction == ReadingDirection::FromFirstEnd) ||
                    (!backwards && direction == ReadingDirection::FromSecondEnd)) {
                    continue;
                }
                Arrangement arrangement;
                arrangement.runs = subset;
                if (backwards) {
                    std::reverse(arrangement.runs.begin(), arrangement.runs.end());
                }
                // A band count whose spacing model is not fitted is judged without spacing rather
                // than ruled out.
                const double spaced =
                    spacing.Fitted()
                        ? LogDensity(spacing, BandSpacing(body, candidates, arrangement.runs))
                        : 0;
                arrangement.base = plain + spaced + BandCountLogPrior(n);
                arrangement.bound = arrangement.base + BestFiguresLogPrior(n);
                arrangement.options.resize(static_cast<std::size_t>(n));
                for (std::size_t k = 0; k < arrangement.options.size(); ++k) {
                    auto& options = arrangement.options[k];
                    for (const IecColour colour : kAllIecColours) {
                        const double value =
                            colourFit[arrangement.runs[k]][static_cast<std::size_t>(colour)] +
                            PlaceLogPrior(roles[k], colour, n);
                        // Other terms are added to kImpossible, so a ruled-out sum is not exactly
                        // equal to it; half of it serves as the dividing line.
                        if (value > kImpossible / 2) {
                            options.emplace_back(value, colour);
                        }
                    }
                    std::sort(options.begin(), options.end(),
                              [](const auto& x, const auto& y) { return x.first > y.first; });
                    // With three colours a place, six bands need at most 3^6 = 729 codes per
                    // arrangement.
                    if (options.size() > kColoursPerBand) {
                        options.resize(kColoursPerBand);
                    }
                    // A place with no possible colour sinks the bound, and the test below then
                    // drops the arrangement. That is what guarantees the later search a first
                    // option at every place.
                    arrangement.bound += options.empty() ? kImpossible : options.front().first;
                }
                if (arrangement.bound > kImpossible / 2) {
                    arrangements.push_back(std::move(arrangement));
                }
            }
        }
    }
    // Falling bounds let the search below end at the first arrangement that is too weak.
    std::sort(arrangements.begin(), arrangements.end(),
              [](const Arrangement& x, const Arrangement& y) { return x.bound > y.bound; });
    std::unordered_map<std::uint32_t, Scored> byCode;
    double best = kImpossible;
    for (const Arrangement& arrangement : arrangements) {
        // No code here or in any later arrangement can come within 30 of the best. A likelihood of
        // e^-30 is about 1e-13 of the best one's.
        if (arrangement.bound < best - kNegligible) {
            break;
        }
        const std::size_t n = arrangement.options.size();
        std::vector<std::size_t> pick(n, 0);
        std::vector<IecColour> code(n);
        for (bool more = true; more;) {
            double score = arrangement.base;
            for (std::size_t k = 0; k < n; ++k) {
                score += arrangement.options[k][pick[k]].first;
                code[k] = arrangement.options[k][pick[k]].second;
            }
            // The figures' prior depends on the whole code, so it can be added only once every
            // place has its colour.
            score += FiguresLogPrior(code);
            best = std::max(best, score);
            if (score < best - kNegligible) {
                more = Advance(pick, arrangement.options);
                continue;
            }
            auto [it, fresh] =
                byCode.try_emplace(CodeKey(code), Scored{score, arrangement.runs, code});
            // The same colours reached through other runs or the other direction add their
            // likelihood to the code, but the runs reported are those of the strongest single
            // arrangement.
            if (!fresh) {
                if (score > it->second.bestScore) {
                    it->second.bestScore = score;
                    it->second.runs = arrangement.runs;
                }
                it->second.logScore = LogSumExp(it->second.logScore, score);
            }
            more = Advance(pick, arrangement.options);
        }
    }
    if (byCode.empty()) {
        return result;
    }
    double total = kImpossible;
    for (const auto& [key, scored] : byCode) {
        total = LogSumExp(total, scored.logScore);
    }
    result.logEvidence = total;
    // Subtracting the total makes the probabilities sum to 1 over all codes kept in the map. The
    // cut to `keep` comes later and does not rescale, so the returned ones may sum to less.
    for (const auto& [key, scored] : byCode) {
        result.readings.push_back({scored.bands, scored.runs, std::exp(scored.logScore - total)});
    }
    // The map has no defined order, so equal probabilities are ordered by their colours to give
    // the same list each time.
    std::sort(result.readings.begin(), result.readings.end(),
              [](const RankedReading& x, const RankedReading& y) {
                  return x.probability > y.probability ||
                         (x.probability == y.probability && x.bands < y.bands);
              });
    if (result.readings.size() > keep) {
        result.readings.resize(keep);
    }
    return result;
}

// The values carry no names, only positions, so inserting or reordering one changes what every
// user of the vector reads.
std::vector<double> BodyChoiceFeatures(const BodyEvidence& body, std::size_t rank,
                                       const std::vector<CandidateBand>& candidates,
                                       const BodyReadings& readings, const ColourModel& model) {
    // The same runs scored as runs in general, at the same temperature. The difference from the
    // evidence is a log likelihood ratio, which does not simply grow with the number of runs.
    double background = 0;
    for (const auto& band : candidates) {
        background += LogDensity(model.anyRun, band.colour) / model.temperature;
    }
    // A body without readings has impossible evidence; the floor keeps that from swamping the
    // other features. An advantage of 30 becomes 3.
    const double fit = std::max(-50.0, (readings.logEvidence - background) / 10);
    const double best = readings.readings.empty() ? 0 : readings.readings.front().probability;
    const double bands =
        readings.readings.empty() ? 0 : static_cast<double>(readings.readings.front().bands.size());
    // The floor under the shape score keeps its log finite: a score of 0 gives about -20.7.
    return {body.aspect,
            static_cast<double>(body.strongBands),
            body.sideInside,
            body.sideOutside,
            body.bounded ? 1.0 : 0.0,
            body.relativeWidth,
            body.offCentre,
            body.source == BodySource::Blob ? 1.0 : 0.0,
            body.source == BodySource::Silhouette ? 1.0 : 0.0,
            std::log(std::max(body.shapeScore, 1e-9)),
            fit,
            best,
            bands,
            static_cast<double>(rank),
            static_cast<double>(candidates.size())};
}

}  // namespace zorvane::photo
