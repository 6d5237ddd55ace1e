#pragma once

#include <vector>

#include <opencv2/core.hpp>

namespace zorvane::photo {

// A guess at a resistor's body: its centre, the direction of its axis ((cos a, sin a) in picture
// pixels, y down) and its width, all in pixels of the whole picture.
struct BodyCandidate {
    cv::Point2d centre;
    double angleDegrees = 0;
    double width = 0;
    double length = 0;  // 0 when only the search that settles the body can tell
    double score = 0;
};

// The best guesses, at most `count`, leaving out any whose centre lies within `spacing` times
// the wider one's width of a better one's: one guess a place.
[[nodiscard]] std::vector<BodyCandidate> DistinctCandidates(std::vector<BodyCandidate> all,
                                                            int count, double spacing);

}  // namespace zorvane::photo
