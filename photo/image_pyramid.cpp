/*
 * Builds a stack of ever smaller 16-bit copies of a picture once, then picks the one that suits a
 * sampling scale.
 */
#include "image_pyramid.h"

#include <opencv2/imgproc.hpp>

namespace zorvane::photo {
namespace {

constexpr int kSmallestLevelSide = 64;

}  // namespace

ImagePyramid::ImagePyramid(const ImageView& image) {
    const cv::Mat wrapped(image.height, image.width, CV_8UC3,
                          const_cast<std::uint8_t*>(image.pixels),
                          static_cast<std::size_t>(image.stride));
    cv::Mat full;
    // 257 maps 255 to exactly 65535. The converted copy no longer needs the caller's pixels.
    wrapped.convertTo(full, CV_16UC3, 257.0);
    mLevels.push_back(full);
    while (mLevels.back().cols / 2 >= kSmallestLevelSide &&
           mLevels.back().rows / 2 >= kSmallestLevelSide) {
        cv::Mat half;
        cv::pyrDown(mLevels.back(), half);
        mLevels.push_back(half);
    }
}

const cv::Mat& ImagePyramid::LevelFor(double pixelsPerSample, double& factor) const {
    std::size_t level = 0;
    factor = 1.0;
    // At 5 pixels per sample the factor goes 1, 0.5, 0.25 and stops, as 5 < 8: a sample then spans
    // 1.25 level pixels.
    while (level + 1 < mLevels.size() && pixelsPerSample >= 2.0 / factor) {
        ++level;
        factor *= 0.5;
    }
    return mLevels[level];
}

}  // namespace zorvane::photo
