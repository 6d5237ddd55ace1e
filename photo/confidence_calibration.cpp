/*
 * Maps raw confidences to probabilities through a line in log-odds, and fits that line to judged
 * readings. Fitting starts from the default map, slope 1 and shift 0, and takes damped Newton
 * steps on a convex cost until they stop helping. Fitting and applying share the same clamped
 * log-odds, so both see a raw value alike.
 */
#include "confidence_calibration.h"

#include <algorithm>
#include <cmath>

namespace zorvane::photo {
namespace {

// Raw confidences of exactly 0 or 1 have no log-odds; they are held this far inside.
constexpr double kEdge = 1e-6;
constexpr int kNewtonSteps = 50;
// Pulls the fit weakly towards slope 1 and shift 0, the map that changes nothing.
constexpr double kRidge = 1e-3;

// The clamp bounds the result to about -13.8 and 13.8.
double LogOdds(double p) {
    const double q = std::clamp(p, kEdge, 1 - kEdge);
    return std::log(q / (1 - q));
}

double Logistic(double x) {
    return 1 / (1 + std::exp(-x));
}

}  // namespace

// With the default slope and shift this returns the raw value, apart from the clamp at the ends.
double ConfidenceCalibration::Calibrated(double raw) const {
    return Logistic(slope * LogOdds(raw) + shift);
}

ConfidenceCalibration FitCalibration(const std::vector<JudgedConfidence>& judged) {
    const bool anyRight = std::any_of(judged.begin(), judged.end(), [](auto j) { return j.right; });
    const bool anyWrong =
        std::any_of(judged.begin(), judged.end(), [](auto j) { return !j.right; });
    ConfidenceCalibration fit;
    // With one kind only, or no judgements, the likelihood would push the shift without limit, so
    // the default map is returned.
    if (!anyRight || !anyWrong) {
        return fit;
    }
    // Newton's method on the two-parameter logistic likelihood, each step halved until the
    // likelihood grows, with a touch of ridge so that perfectly separated judgements still give
    // a finite map.
    const auto cost = [&](const ConfidenceCalibration& map) {
        double sum = 0.5 * kRidge * ((map.slope - 1) * (map.slope - 1) + map.shift * map.shift);
        for (const JudgedConfidence& j : judged) {
            const double z = map.slope * LogOdds(j.raw) + map.shift;
            // -log p(right) = log(1 + e^-z), -log p(wrong) = log(1 + e^z), kept finite.
            const double signedZ = j.right ? -z : z;
            // Keeps the exponent negative: for signedZ = 1000, exp(1000) would overflow, while
            // this form gives 1000.
            sum += signedZ > 0 ? signedZ + std::log1p(std::exp(-signedZ))
                               : std::log1p(std::exp(signedZ));
        }
        return sum;
    };
    double current = cost(fit);
    for (int step = 0; step < kNewtonSteps; ++step) {
        // Gradient (g0, g1) and symmetric second derivatives (h00, h01, h11) of the cost, begun
        // with the ridge's share. They must match the cost above, or the step may not lead
        // downhill.
        double g0 = kRidge * (fit.slope - 1), g1 = kRidge * fit.shift;
        double h00 = kRidge, h01 = 0, h11 = kRidge;
        for (const JudgedConfidence& j : judged) {
            const double x = LogOdds(j.raw);
            const double p = Logistic(fit.slope * x + fit.shift);
            const double residual = p - (j.right ? 1.0 : 0.0);
            const double w = p * (1 - p);
            g0 += residual * x;
            g1 += residual;
            h00 += w * x * x;
            h01 += w * x;
            h11 += w;
        }
        const double determinant = h00 * h11 - h01 * h01;
        if (determinant <= 0) {
            break;
        }
        // Solves the two-by-two system for the Newton step, which is subtracted below.
        const double d0 = (h11 * g0 - h01 * g1) / determinant;
        const double d1 = (h00 * g1 - h01 * g0) / determinant;
        bool improved = false;
        // Tries the full step, then halves, at most 20 tries; only a strictly lower cost is
        // accepted, so the fit never gets worse.
        for (double share = 1; share > 1e-6 && !improved; share /= 2) {
            const ConfidenceCalibration next{fit.slope - share * d0, fit.shift - share * d1};
            const double nextCost = cost(next);
            if (nextCost < current) {
                fit = next;
                current = nextCost;
                improved = true;
            }
        }
        if (!improved || std::abs(d0) + std::abs(d1) < 1e-10) {
            break;
        }
    }
    return fit;
}

}  // namespace zorvane::photo
