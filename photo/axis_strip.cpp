#include "axis_strip.h"

#include <algorithm>
#include <cmath>

#include <opencv2/imgproc.hpp>

namespace zorvane::photo {
namespace {

constexpr int kSmallestSide = 8;

}  // namespace

AxisStrip SampleStrip(const ImagePyramid& pyramid, cv::Point2d centre, double angleDegrees,
                      double length, double height, double samplesPerPixel) {
    const int columns =
        std::max(kSmallestSide, static_cast<int>(std::lround(length * samplesPerPixel)));
    const int rows =
        std::max(kSmallestSide, static_cast<int>(std::lround(height * samplesPerPixel)));
    const double angle = angleDegrees * CV_PI / 180.0;
    const cv::Point2d along = cv::Point2d(std::cos(angle), std::sin(angle)) / samplesPerPixel;
    const cv::Point2d across = cv::Point2d(-std::sin(angle), std::cos(angle)) / samplesPerPixel;
    AxisStrip strip;
    strip.along = along;
    strip.across = across;
    strip.origin = centre - along * (columns / 2.0) - across * (rows / 2.0);

    double factor = 1;
    const cv::Mat& level = pyramid.LevelFor(1.0 / samplesPerPixel, factor);
    // Level pixel = picture pixel * factor; pyrDown keeps pixel centres at 2x + 0.5 - 0.5.
    const cv::Point2d o = strip.origin * factor;
    const cv::Mat map = (cv::Mat_<double>(2, 3) << along.x * factor, across.x * factor, o.x,
                         along.y * factor, across.y * factor, o.y);
    cv::Mat bgr;
    cv::warpAffine(level, bgr, map, cv::Size(columns, rows),
                   cv::INTER_LINEAR | cv::WARP_INVERSE_MAP, cv::BORDER_REPLICATE);
    cv::cvtColor(bgr, strip.lab, cv::COLOR_BGR2Lab);
    return strip;
}

}  // namespace zorvane::photo
