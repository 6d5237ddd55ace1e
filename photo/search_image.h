#pragma once

#include <opencv2/core.hpp>

#include "image_pyramid.h"

namespace zorvane::photo {

// The picture made small for the search of the body: Lab (L 0..100) at a fixed long side, and the
// factor back to the picture's pixels.
struct SearchImage {
    cv::Mat lab;
    double toPicture = 1;
};

[[nodiscard]] SearchImage MakeSearchImage(const ImagePyramid& pyramid);

}  // namespace zorvane::photo
