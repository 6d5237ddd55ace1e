#pragma once

#include <opencv2/core.hpp>

namespace zorvane::photo {

// 16-bit blue, green, red (CV_16UC3, sRGB) to CIE Lab under D65 (CV_32FC3, L 0..100), computed
// by the formulas themselves. OpenCV's own conversion first builds interpolation tables in soft
// floating point, which costs a process about a tenth of a second before its first photo.
[[nodiscard]] cv::Mat BgrToLab(const cv::Mat& bgr);

}  // namespace zorvane::photo
