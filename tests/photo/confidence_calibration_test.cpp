#include "confidence_calibration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace zorvane::photo {
namespace {

// Readings whose real hit rate follows a known map of their raw confidence: the fit finds it.
TEST(FitCalibration, RecoversTheMapTheHitsFollow) {
    struct Case {
        double slope;
        double shift;
    };
    for (const Case truth : {Case{2.0, -0.5}, Case{0.6, 0.8}, Case{1.0, 0.0}}) {
        std::mt19937 random(3);
        std::uniform_real_distribution<double> raw(0.01, 0.99);
        std::uniform_real_distribution<double> chance(0, 1);
        const ConfidenceCalibration map{truth.slope, truth.shift};
        std::vector<JudgedConfidence> judged;
        for (int i = 0; i < 20000; ++i) {
            const double r = raw(random);
            judged.push_back({r, chance(random) < map.Calibrated(r)});
        }
        const ConfidenceCalibration fit = FitCalibration(judged);
        EXPECT_NEAR(fit.slope, truth.slope, 0.1);
        EXPECT_NEAR(fit.shift, truth.shift, 0.1);
    }
}

// Hits that follow no logistic map, with raw confidences at the very edges: at the best fit the
// calibrated confidences still add up to the number of hits, as a maximum-likelihood logistic's do.
TEST(FitCalibration, CalibratedConfidencesAddUpToTheHits) {
    struct Group {
        double raw;
        int readings;
        int right;
    };
    const std::vector<Group> groups = {
        {0.0, 500, 250}, {1e-9, 300, 30}, {0.4, 200, 150}, {0.97, 400, 390}, {1.0, 300, 299}};
    std::vector<JudgedConfidence> judged;
    int hits = 0;
    for (const Group& group : groups) {
        for (int i = 0; i < group.readings; ++i) {
            judged.push_back({group.raw, i < group.right});
        }
        hits += group.right;
    }
    const ConfidenceCalibration fit = FitCalibration(judged);
    double expected = 0;
    for (const JudgedConfidence& j : judged) {
        expected += fit.Calibrated(j.raw);
    }
    EXPECT_NEAR(expected, hits, 1.0);
}

TEST(FitCalibration, KeepsTheRawConfidenceWithoutBothRightAndWrongReadings) {
    const ConfidenceCalibration fit = FitCalibration({{0.2, true}, {0.7, true}});
    EXPECT_DOUBLE_EQ(fit.Calibrated(0.3), 0.3);
    EXPECT_DOUBLE_EQ(FitCalibration({}).Calibrated(0.8), 0.8);
}

TEST(ConfidenceCalibration, StaysAProbabilityAndKeepsTheOrder) {
    const ConfidenceCalibration map{1.7, -0.4};
    double last = 0;
    for (const double raw : {0.0, 1e-9, 0.1, 0.5, 0.9, 1.0}) {
        const double calibrated = map.Calibrated(raw);
        EXPECT_GT(calibrated, 0);
        EXPECT_LT(calibrated, 1);
        EXPECT_GE(calibrated, last);
        last = calibrated;
    }
}

}  // namespace
}  // namespace zorvane::photo
