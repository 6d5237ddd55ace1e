/*
 * Cuts a turned rectangle out of a picture as an upright strip in Lab colours, its length running
 * along the columns. The steps and origin stored in the strip are in picture pixels, so strip
 * positions can be taken back to the picture.
 */
#include "axis_strip.h"

#include <algorithm>
#include <cmath>

#include <opencv2/imgproc.hpp>

#include "lab_colour.h"

namespace zorvane::photo {
namespace {

constexpr int kSmallestSide = 8;

}  // namespace

AxisStrip SampleStrip(const ImagePyramid& pyramid, cv::Point2d centre, double angleDegrees,
                      double length, double height, double samplesPerPixel, cv::Range columns) {
    const int allColumns =
        std::max(kSmallestSide, static_cast<int>(std::lround(length * samplesPerPixel)));
    if (columns == cv::Range::all()) {
        columns = cv::Range(0, allColumns);
    }
    columns.start = std::clamp(columns.start, 0, allColumns - 1);
    // At least one column remains, even for an empty or outlying range.
    columns.end = std::clamp(columns.end, columns.start + 1, allColumns);
    const int rows =
        std::max(kSmallestSide, static_cast<int>(std::lround(height * samplesPerPixel)));
    const double angle = angleDegrees * CV_PI / 180.0;
    const cv::Point2d along = cv::Point2d(std::cos(angle), std::sin(angle)) / samplesPerPixel;
    const cv::Point2d across = cv::Point2d(-std::sin(angle), std::cos(angle)) / samplesPerPixel;
    AxisStrip strip;
    strip.along = along;
    strip.across = across;
    // The origin belongs to the first column asked for: of 100 columns starting at 30, it lies 20
    // steps before the centre.
    strip.origin = centre - along * (allColumns / 2.0 - columns.start) - across * (rows / 2.0);

    double factor = 1;
    const cv::Mat& level = pyramid.LevelFor(1.0 / samplesPerPixel, factor);
    // Level pixel = picture pixel * factor; pyrDown keeps pixel centres at 2x + 0.5 - 0.5.
    const cv::Point2d o = strip.origin * factor;
    // WARP_INVERSE_MAP makes this matrix lead from strip to level, so no inversion is needed.
    const cv::Mat map = (cv::Mat_<double>(2, 3) << along.x * factor, across.x * factor, o.x,
                         along.y * factor, across.y * factor, o.y);
    cv::Mat bgr;
    cv::warpAffine(level, bgr, map, cv::Size(columns.size(), rows),
                   cv::INTER_LINEAR | cv::WARP_INVERSE_MAP, cv::BORDER_REPLICATE);
    strip.lab = BgrToLab(bgr);
    return strip;
}

}  // namespace zorvane::photo
