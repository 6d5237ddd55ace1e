#pragma once

#include <span>
#include <vector>

namespace zorvane::photo {

// A normal density over a few dimensions, kept as its mean and inverse covariance so that
// evaluating it costs one quadratic form.
struct SmallGaussian {
    int dimensions = 0;
    std::vector<double> mean;     // dimensions values
    std::vector<double> inverse;  // dimensions x dimensions, row by row
    double logDeterminant = 0;    // of the covariance
    int samples = 0;              // how many points it was fitted to; 0: no density

    [[nodiscard]] bool Fitted() const { return samples > 0; }
};

// The density fitted to the points, with `ridge` added to the covariance's diagonal so that few
// or collinear points still give a proper density. Not fitted when there are no points.
[[nodiscard]] SmallGaussian FitGaussian(const std::vector<std::vector<double>>& points,
                                        int dimensions, double ridge);

// The natural logarithm of the density at x.
[[nodiscard]] double LogDensity(const SmallGaussian& gaussian, std::span<const double> x);

}  // namespace zorvane::photo
