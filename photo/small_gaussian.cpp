/*
 * Fits a normal density to points and evaluates its logarithm. Fitting averages the points, builds
 * their covariance, adds the ridge and inverts the sum through a Cholesky factor; evaluation then
 * reuses the stored inverse and log-determinant. Matrices are flat vectors, row by row. The sample
 * count is set last, so it stays 0 unless the inversion succeeded, and callers must check Fitted()
 * before asking for a density.
 */
#include "small_gaussian.h"

#include <cmath>
#include <numbers>

namespace zorvane::photo {
namespace {

using Matrix = std::vector<double>;

// Inverse and log-determinant of a symmetric positive definite matrix through its Cholesky
// factor; false when the matrix is not positive definite.
bool InvertSymmetric(const Matrix& a, int n, Matrix& inverse, double& logDeterminant) {
    const auto at = [n](int row, int column) { return static_cast<std::size_t>(row * n + column); };
    Matrix lower(a.size(), 0.0);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j <= i; ++j) {
            double sum = a[at(i, j)];
            for (int k = 0; k < j; ++k) {
                sum -= lower[at(i, k)] * lower[at(j, k)];
            }
            if (i == j) {
                // Stops before the root and the divisions by this pivot: for rows (1, 2) and (2,
                // 1) the second pivot is 1 - 2 * 2 = -3.
                if (sum <= 0) {
                    return false;
                }
                lower[at(i, i)] = std::sqrt(sum);
            } else {
                lower[at(i, j)] = sum / lower[at(j, j)];
            }
        }
    }
    // The determinant is the product of the squared diagonal of the factor; summing logarithms
    // keeps it from overflowing or underflowing.
    logDeterminant = 0;
    for (int i = 0; i < n; ++i) {
        logDeterminant += 2 * std::log(lower[at(i, i)]);
    }
    // Forward substitution: row i needs the rows above it finished.
    Matrix lowerInverse(a.size(), 0.0);
    for (int i = 0; i < n; ++i) {
        lowerInverse[at(i, i)] = 1 / lower[at(i, i)];
        for (int j = 0; j < i; ++j) {
            double sum = 0;
            for (int k = j; k < i; ++k) {
                sum -= lower[at(i, k)] * lowerInverse[at(k, j)];
            }
            lowerInverse[at(i, j)] = sum / lower[at(i, i)];
        }
    }
    inverse.assign(a.size(), 0.0);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            double sum = 0;
            // The inverse is the transposed lower inverse times itself; terms before the larger
            // index are zero.
            for (int k = i > j ? i : j; k < n; ++k) {
                sum += lowerInverse[at(k, i)] * lowerInverse[at(k, j)];
            }
            inverse[at(i, j)] = sum;
        }
    }
    return true;
}

}  // namespace

SmallGaussian FitGaussian(const std::vector<std::vector<double>>& points, int dimensions,
                          double ridge) {
    SmallGaussian gaussian;
    gaussian.dimensions = dimensions;
    if (points.empty()) {
        return gaussian;
    }
    const auto n = static_cast<std::size_t>(dimensions);
    gaussian.mean.assign(n, 0.0);
    for (const auto& point : points) {
        for (std::size_t i = 0; i < n; ++i) {
            gaussian.mean[i] += point[i];
        }
    }
    const auto count = static_cast<double>(points.size());
    for (double& value : gaussian.mean) {
        value /= count;
    }
    Matrix covariance(n * n, 0.0);
    for (const auto& point : points) {
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t j = 0; j < n; ++j) {
                // Dividing by the count, not one less, lets a single point give zero covariance,
                // leaving the ridge alone: ridge 0.5 gives an inverse diagonal of 2.
                covariance[i * n + j] +=
                    (point[i] - gaussian.mean[i]) * (point[j] - gaussian.mean[j]) / count;
            }
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        covariance[i * n + i] += ridge;
    }
    if (!InvertSymmetric(covariance, dimensions, gaussian.inverse, gaussian.logDeterminant)) {
        return gaussian;
    }
    gaussian.samples = static_cast<int>(points.size());
    return gaussian;
}

double LogDensity(const SmallGaussian& gaussian, std::span<const double> x) {
    const auto n = static_cast<std::size_t>(gaussian.dimensions);
    double quadratic = 0;
    for (std::size_t i = 0; i < n; ++i) {
        double row = 0;
        for (std::size_t j = 0; j < n; ++j) {
            row += gaussian.inverse[i * n + j] * (x[j] - gaussian.mean[j]);
        }
        quadratic += (x[i] - gaussian.mean[i]) * row;
    }
    // At the mean the quadratic is 0, the highest value; a narrow density can exceed 1, so the
    // result may be positive.
    return -0.5 * (quadratic + gaussian.logDeterminant +
                   static_cast<double>(gaussian.dimensions) * std::log(2 * std::numbers::pi));
}

}  // namespace zorvane::photo
