#pragma once

#include <vector>

#include <opencv2/core.hpp>

#include "axis_strip.h"

namespace zorvane::photo {

// A run of strip columns of one colour: a band, a gap between bands, or part of a cap.
struct ColourPiece {
    int start = 0;  // first column
    int end = 0;    // one past the last column
    cv::Vec3f lab;
};

// Lab difference (Euclidean): how far apart two colours look.
[[nodiscard]] float ColourDistance(const cv::Vec3f& a, const cv::Vec3f& b);

// Each column's colour: the median over the middle half of the body's rows [top, bottom], which
// leaves out the highlight along the body and the shadow at its sides.
[[nodiscard]] std::vector<cv::Vec3f> ColumnColours(const AxisStrip& strip, double top,
                                                   double bottom);

// Columns [begin, end) cut into runs of constant colour, each cut paying for itself only where the
// colour changes by more than the columns' own noise.
[[nodiscard]] std::vector<ColourPiece> ConstantPieces(const std::vector<cv::Vec3f>& colours,
                                                      int begin, int end);

// The colour that covers most columns of [begin, end) within `tolerance`: the body's own colour
// between and beside the bands.
[[nodiscard]] cv::Vec3f DominantColour(const std::vector<ColourPiece>& pieces, int begin, int end,
                                       float tolerance);

}  // namespace zorvane::photo
