/*
 * Learns a ColourModel from labelled photos in two stages. The first alternates between matching
 * each label to the runs of the photo's first body and refitting the colour, plain-body and
 * spacing Gaussians to those matches. The second keeps these densities fixed, ranks the readings
 * of every body and fits a logistic regression that tells bodies holding the labelled part from
 * others. Pictures without a part enter only the second stage. Threads write to separate slots
 * that are gathered in photo order, so their timing does not affect the result.
 */
#include "model_training.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <thread>

#include "band_code.h"
#include "candidate_bands.h"
#include "light_variation.h"
#include "reading_ranker.h"
#include "run_subsets.h"

namespace zorvane::photo {
namespace {

// The first round matches by the rough colours, the other three by the model of the round before.
constexpr int kRounds = 4;
constexpr double kColourRidge = 0.01;
constexpr std::size_t kFewestColourSamples = 5;
constexpr std::size_t kFewestSpacingSamples = 20;
constexpr int kChoiceSteps = 300;
constexpr double kChoiceStep = 0.5;
constexpr double kChoiceShrink = 0.01;
constexpr std::size_t kReadingsJudged = 5;
// The readings' likelihoods are flattened this much against the priors: chosen by measuring
// on parts held out.
constexpr double kTemperature = 1.4;
// A picture without a part counts this many times in the choice between bodies: there are few
// of them beside the photos' many bodies, and a body found in noise must get little belief.
constexpr int kWeightWithoutPart = 20;
// Each band and run learned from is also learned as seen under this many other lights, so that
// the model reads cameras and lights other than the development photos' one.
constexpr int kLightVariations = 3;

// Where to start matching bands to labels: each colour's rough Lab in dim light.
constexpr double kRoughLab[13][3] = {
    {8, 0, 0},   {10, 2, 3},   {12, 15, 4},  {17, 16, 12}, {26, -7, 24}, {22, -10, 8}, {20, 2, -16},
    {15, 8, -9}, {22, -1, -1}, {40, -5, -3}, {30, -5, -3}, {30, 1, 13},  {50, 25, 5}};

double Distance(const std::array<double, 3>& a, const double (&b)[3]) {
    double sum = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        sum += (a[i] - b[i]) * (a[i] - b[i]);
    }
    return std::sqrt(sum);
}

// Both lists hold indices into the photo's candidates; together they cover each candidate once.
struct Matched {
    std::vector<std::size_t> bandRuns;  // in label order
    std::vector<std::size_t> plainRuns;
};

// The runs and direction that best match the label under the model (or the rough colours in
// the first round).
std::optional<Matched> Match(const std::vector<CandidateBand>& candidates,
                             const std::vector<IecColour>& label, const ColourModel* model) {
    const std::size_t n = label.size(), m = candidates.size();
    // Each label band needs a run of its own. Without a match the photo teaches nothing in this
    // round, but it is tried again in the next.
    if (m < n) {
        return std::nullopt;
    }
    const auto subsets = RunSubsets(m, n);
    double best = -std::numeric_limits<double>::infinity();
    std::optional<Matched> found;
    for (const auto& subset : subsets) {
        for (const bool backwards : {false, true}) {
            std::vector<std::size_t> order(subset);
            if (backwards) {
                std::reverse(order.begin(), order.end());
            }
            // A sum of log densities, or in the first round of negated distances, so higher is
            // better. There a band 8 Lab units from its rough colour costs 2, as does a leftover
            // run of contrast 8.
            double fit = 0;
            for (std::size_t k = 0; k < n; ++k) {
                const auto colour = static_cast<std::size_t>(label[k]);
                fit += model ? LogDensity(model->colours[colour], candidates[order[k]].colour)
                             : -Distance(candidates[order[k]].lab, kRoughLab[colour]) / 4;
            }
            // Runs not given to a band are scored as plain body. Each subset's total thus has m
            // terms, which keeps subsets comparable: leaving out a run that looks like a band has
            // its price.
            std::vector<std::size_t> plain;
            for (std::size_t i = 0; i < m; ++i) {
                if (std::find(subset.begin(), subset.end(), i) == subset.end()) {
                    plain.push_back(i);
                    fit += model ? LogDensity(model->plainBody, candidates[i].againstBody)
                                 : -candidates[i].contrast / 4;
                }
            }
            if (fit > best) {
                best = fit;
                found = Matched{order, plain};
            }
        }
    }
    return found;
}

std::vector<std::vector<double>> AsSeen(const std::vector<std::array<double, 6>>& seen) {
    std::vector<std::vector<double>> all;
    all.reserve(seen.size());
    for (const auto& colour : seen) {
        all.emplace_back(colour.begin(), colour.end());
    }
    return all;
}

// The colours, each as it was seen and as seen under other lights drawn at random; the same
// colours give the same result.
std::vector<std::vector<double>> UnderOtherLights(const std::vector<std::array<double, 6>>& seen) {
    std::mt19937 random(static_cast<std::mt19937::result_type>(seen.size()));
    std::vector<std::vector<double>> all;
    // Each colour is followed by its three variations, so 10 colours give 40 rows.
    all.reserve(seen.size() * (kLightVariations + 1));
    for (const auto& colour : seen) {
        all.emplace_back(colour.begin(), colour.end());
        for (int k = 0; k < kLightVariations; ++k) {
            const auto varied = UnderLight(colour, RandomLightVariation(random));
            all.emplace_back(varied.begin(), varied.end());
        }
    }
    return all;
}

ColourDensity Densities(const std::vector<std::array<double, 6>>& seen) {
    // Too few samples would make a poor fit in six dimensions, so such a colour gets a default
    // density. Otherwise the first Gaussian describes the colours as seen, the second the same
    // colours with the varied lights added.
    if (seen.size() < kFewestColourSamples) {
        return {};
    }
    return {FitGaussian(AsSeen(seen), 6, kColourRidge),
            FitGaussian(UnderOtherLights(seen), 6, kColourRidge)};
}

// Runs `work(i)` for every i below `count` on all cores; each i writes only its own slot.
void ForEach(std::size_t count, const std::function<void(std::size_t)>& work) {
    // hardware_concurrency may return 0 when the number is unknown; one thread then does the work.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < cores; ++t) {
        threads.emplace_back([&, t] {
            // The indices are dealt out in strides, so no counter is shared: with 4 cores, thread
            // 1 takes 1, 5, 9 and so on. `work` must not throw, as an exception leaving a thread
            // ends the program.
            for (std::size_t i = t; i < count; i += cores) {
                work(i);
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
}

// Fits by gradient descent over all rows at once, for a fixed number of steps. Columns are brought
// to mean 0 and spread 1 first, so that one step size suits features of very different scales.
// Without rows the default weights come back.
LogisticWeights FitLogistic(const std::vector<std::vector<double>>& x, const std::vector<int>& y) {
    LogisticWeights logistic;
    if (x.empty()) {
        return logistic;
    }
    const std::size_t d = x.front().size();
    const auto count = static_cast<double>(x.size());
    logistic.mean.assign(d, 0.0);
    logistic.spread.assign(d, 0.0);
    for (const auto& row : x) {
        for (std::size_t k = 0; k < d; ++k) {
            logistic.mean[k] += row[k] / count;
        }
    }
    for (const auto& row : x) {
        for (std::size_t k = 0; k < d; ++k) {
            logistic.spread[k] += (row[k] - logistic.mean[k]) * (row[k] - logistic.mean[k]) / count;
        }
    }
    for (double& s : logistic.spread) {
        // The small addition avoids a division by zero for a column that has the same value in all
        // rows.
        s = std::sqrt(s) + 1e-9;
    }
    logistic.weights.assign(d, 0.0);
    for (int step = 0; step < kChoiceSteps; ++step) {
        std::vector<double> gradient(d, 0.0);
        double biasGradient = 0;
        for (std::size_t i = 0; i < x.size(); ++i) {
            // LogisticScore gets the raw row together with `logistic`, so mean, spread and weights
            // have to be filled in before this loop.
            const double p = 1 / (1 + std::exp(-LogisticScore(logistic, x[i])));
            const double error = p - y[i];
            for (std::size_t k = 0; k < d; ++k) {
                gradient[k] += error * (x[i][k] - logistic.mean[k]) / logistic.spread[k];
            }
            biasGradient += error;
        }
        for (std::size_t k = 0; k < d; ++k) {
            // The shrink term pulls weights towards zero and keeps them bounded even when the rows
            // separate perfectly: with no gradient a weight of 2 becomes 1.99. The bias is not
            // shrunk.
            logistic.weights[k] -=
                kChoiceStep * (gradient[k] / count + kChoiceShrink * logistic.weights[k]);
        }
        logistic.bias -= kChoiceStep * biasGradient / count;
    }
    return logistic;
}

void FitDensities(const std::vector<TrainingPhoto>& photos,
                  const std::vector<std::vector<CandidateBand>>& candidates, ColourModel& model,
                  bool first) {
    std::vector<std::optional<Matched>> matches(photos.size());
    // All matches are finished before any density is refitted, because the threads read the model
    // that the code below overwrites. In the first round there is nothing fitted to match by,
    // hence the null.
    ForEach(photos.size(), [&](std::size_t i) {
        matches[i] = Match(candidates[i], photos[i].bands, first ? nullptr : &model);
    });
    std::array<std::vector<std::array<double, 6>>, 13> colours;
    std::vector<std::vector<double>> plain;
    std::array<std::vector<std::vector<double>>, 7> spacing;
    for (std::size_t i = 0; i < photos.size(); ++i) {
        if (!matches[i]) {
            continue;
        }
        const auto& runs = candidates[i];
        for (std::size_t k = 0; k < photos[i].bands.size(); ++k) {
            // bandRuns is in label order, so run k is a sample of the colour of label band k,
            // whichever way round the body lies.
            colours[static_cast<std::size_t>(photos[i].bands[k])].push_back(
                runs[matches[i]->bandRuns[k]].colour);
        }
        for (const std::size_t r : matches[i]->plainRuns) {
            plain.emplace_back(runs[r].againstBody.begin(), runs[r].againstBody.end());
        }
        const auto gaps =
            BandSpacing(photos[i].evidence->bodies.front(), runs, matches[i]->bandRuns);
        const std::size_t n = photos[i].bands.size();
        // The slots cover up to 6 bands. A longer label still teaches colours, but no spacing.
        if (n < spacing.size()) {
            spacing[n].emplace_back(gaps.begin(), gaps.end());
        }
    }
    for (std::size_t c = 0; c < colours.size(); ++c) {
        model.colours[c] = Densities(colours[c]);
    }
    model.plainBody = FitGaussian(plain, 3, kColourRidge);
    std::vector<std::vector<double>> allSpacing;
    for (const auto& samples : spacing) {
        allSpacing.insert(allSpacing.end(), samples.begin(), samples.end());
    }
    // All band counts pooled, as a fallback for those seen too rarely: with 25 four-band photos
    // and 12 five-band ones, four bands get their own fit and five bands the shared one.
    const SmallGaussian shared = FitGaussian(allSpacing, 5, kColourRidge);
    for (std::size_t n = 0; n < spacing.size(); ++n) {
        model.spacing[n] = spacing[n].size() >= kFewestSpacingSamples
                               ? FitGaussian(spacing[n], 5, kColourRidge)
                               : shared;
    }
}

// The value the bands stand for, or -1 when they stand for none.
Milliohms ValueOf(const std::vector<IecColour>& bands) {
    try {
        // Just CodeRefused means no value; other exceptions pass through.
        return DecodeBands(bands).value;
    } catch (const CodeRefused&) {
        return -1;
    }
}

}  // namespace

ColourModel TrainColourModel(const std::vector<TrainingPhoto>& photos) {
    std::vector<TrainingPhoto> usable, withoutPart;
    for (const TrainingPhoto& photo : photos) {
        // Photos without evidence or bodies are dropped here, which is what allows the code below
        // to dereference `evidence` and call bodies.front() unchecked.
        if (photo.evidence && !photo.evidence->bodies.empty()) {
            (photo.bands.empty() ? withoutPart : usable).push_back(photo);
        }
    }
    std::vector<std::vector<CandidateBand>> candidates(usable.size());
    for (std::size_t i = 0; i < usable.size(); ++i) {
        // The first body is taken to be the labelled part. Its candidates do not depend on the
        // model, so one computation serves all rounds.
        candidates[i] = CandidateBands(usable[i].evidence->bodies.front());
    }
    ColourModel model;
    model.temperature = kTemperature;
    for (int round = 0; round < kRounds; ++round) {
        FitDensities(usable, candidates, model, round == 0);
    }
    // Unlike the matched colours, this density takes the runs of all bodies in the usable photos,
    // whether or not they are bands of the part.
    std::vector<std::array<double, 6>> runs;
    for (const TrainingPhoto& photo : usable) {
        for (const BodyEvidence& body : photo.evidence->bodies) {
            for (const CandidateBand& band : CandidateBands(body)) {
                runs.push_back(band.colour);
            }
        }
    }
    model.anyRun = Densities(runs);

    std::vector<TrainingPhoto> choices = usable;
    // FitLogistic knows no row weights, so the weight is given by repetition: 3 such pictures
    // become 60 entries. The copies share their evidence through the pointer.
    for (int copy = 0; copy < kWeightWithoutPart; ++copy) {
        choices.insert(choices.end(), withoutPart.begin(), withoutPart.end());
    }
    std::vector<std::vector<std::vector<double>>> features(choices.size());
    std::vector<std::vector<int>> right(choices.size());
    // This has to follow the density rounds, since both the ranking and the features are computed
    // from the finished model.
    ForEach(choices.size(), [&](std::size_t i) {
        const auto& bodies = choices[i].evidence->bodies;
        for (std::size_t b = 0; b < bodies.size(); ++b) {
            const auto runsOfBody = CandidateBands(bodies[b]);
            const BodyReadings readings =
                RankReadings(bodies[b], runsOfBody, model, kReadingsJudged);
            // A body without readings adds neither a row nor an answer, so the two lists stay in
            // step.
            if (readings.readings.empty()) {
                continue;
            }
            features[i].push_back(BodyChoiceFeatures(bodies[b], b, runsOfBody, readings, model));
            // A body counts as right when its best reading gives the labelled value. If only the
            // second of three bodies does, the answers are 0, 1, 0; the part's own body read
            // wrongly also gets 0, and so does any body in a picture without a part.
            const bool holdsPart = !choices[i].bands.empty() &&
                                   ValueOf(readings.readings.front().bands) == choices[i].value;
            right[i].push_back(holdsPart ? 1 : 0);
        }
    });
    std::vector<std::vector<double>> x;
    std::vector<int> y;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        x.insert(x.end(), features[i].begin(), features[i].end());
        y.insert(y.end(), right[i].begin(), right[i].end());
    }
    model.bodyChoice = FitLogistic(x, y);
    return model;
}

}  // namespace zorvane::photo
