#pragma once

#include <vector>

#include <opencv2/core.hpp>

#include "photo_reading.h"

namespace zorvane::photo {

// The picture as 16-bit blue, green, red with halved copies, so that a strip sampled at any scale
// reads from pixels about its own size instead of skipping over detail. Sixteen bits keep what a
// strip interpolates between pixels (eight would round it to the photo's own steps) in half the
// memory of floating point: every page of memory first touched costs time.
class ImagePyramid {
  public:
    explicit ImagePyramid(const ImageView& image);

    [[nodiscard]] int Width() const { return mLevels.front().cols; }
    [[nodiscard]] int Height() const { return mLevels.front().rows; }

    // The level to read from when one output pixel spans `pixelsPerSample` picture pixels, and
    // the factor from picture pixels to that level's pixels.
    [[nodiscard]] const cv::Mat& LevelFor(double pixelsPerSample, double& factor) const;

  private:
    std::vector<cv::Mat> mLevels;
};

}  // namespace zorvane::photo
