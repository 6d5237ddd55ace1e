#pragma once

#include <opencv2/core.hpp>

namespace zorvane::photo {

// A guess at a resistor's body: its centre, the direction of its axis ((cos a, sin a) in picture
// pixels, y down) and its width, all in pixels of the whole picture.
struct BodyCandidate {
    cv::Point2d centre;
    double angleDegrees = 0;
    double width = 0;
    double score = 0;
};

}  // namespace zorvane::photo
