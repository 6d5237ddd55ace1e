// Strips sampled along a line: a part of a strip is that part of the whole strip.
#include <gtest/gtest.h>

#include <cmath>

#include <opencv2/core.hpp>

#include "axis_strip.h"
#include "image_pyramid.h"

namespace zorvane::photo {
namespace {

// Colour that changes smoothly along both axes and in every channel, so a sample taken from the
// wrong place shows.
cv::Mat Gradient(int width, int height) {
    cv::Mat picture(height, width, CV_8UC3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.at<cv::Vec3b>(y, x) =
                cv::Vec3b(static_cast<uchar>(255 * x / width), static_cast<uchar>(255 * y / height),
                          static_cast<uchar>(255 * (x + y) / (width + height)));
        }
    }
    return picture;
}

TEST(AxisStrip, SomeColumnsAreThoseColumnsOfTheWholeStrip) {
    const cv::Mat picture = Gradient(320, 240);
    const ImagePyramid pyramid(ImageView{picture.data, picture.cols, picture.rows,
                                         static_cast<std::ptrdiff_t>(picture.step)});
    const cv::Point2d centre(150.5, 118.25);
    const AxisStrip whole = SampleStrip(pyramid, centre, 23, 160, 80, 1.6);
    const cv::Range columns(80, 176);
    const AxisStrip part = SampleStrip(pyramid, centre, 23, 160, 80, 1.6, columns);
    ASSERT_EQ(part.lab.cols, columns.size());
    ASSERT_EQ(part.lab.rows, whole.lab.rows);
    EXPECT_LT(cv::norm(part.ToPicture(0, 0) - whole.ToPicture(columns.start, 0)), 1e-9);
    EXPECT_LT(cv::norm(part.ToPicture(10, 30) - whole.ToPicture(columns.start + 10, 30)), 1e-9);
    double worst = 0;
    for (int y = 0; y < part.lab.rows; ++y) {
        for (int x = 0; x < part.lab.cols; ++x) {
            const cv::Vec3f step =
                part.lab.at<cv::Vec3f>(y, x) - whole.lab.at<cv::Vec3f>(y, x + columns.start);
            worst = std::max(worst, cv::norm(step));
        }
    }
    EXPECT_LT(worst, 0.05);
}

}  // namespace
}  // namespace zorvane::photo
