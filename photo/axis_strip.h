#pragma once

#include <opencv2/core.hpp>

#include "image_pyramid.h"

namespace zorvane::photo {

// The picture resampled along a line: columns run along the line, rows across it, in Lab
// (L 0..100). Column x, row y lie at origin + along * x + across * y in the picture.
struct AxisStrip {
    cv::Mat lab;
    cv::Point2d origin;
    cv::Point2d along;   // picture pixels per column
    cv::Point2d across;  // picture pixels per row

    [[nodiscard]] cv::Point2d ToPicture(double x, double y) const {
        return origin + along * x + across * y;
    }
    [[nodiscard]] double PicturePixelsPerSample() const { return cv::norm(along); }
};

// A strip `length` by `height` picture pixels centred on `centre`, its columns at angle
// `angleDegrees`, sampled at `samplesPerPixel` columns a picture pixel. Given `columns`, only
// those columns of that strip are sampled: the strip returned begins at the first of them.
[[nodiscard]] AxisStrip SampleStrip(const ImagePyramid& pyramid, cv::Point2d centre,
                                    double angleDegrees, double length, double height,
                                    double samplesPerPixel, cv::Range columns = cv::Range::all());

}  // namespace zorvane::photo
