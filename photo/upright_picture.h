#pragma once

#include <opencv2/core.hpp>

namespace zorvane::photo {

// The picture turned and mirrored as its EXIF orientation (1 to 8) says, so that its first row
// is the top of the scene and its first column the left. Orientations out of range leave it as
// it is.
[[nodiscard]] cv::Mat UprightPicture(const cv::Mat& stored, int orientation);

}  // namespace zorvane::photo
