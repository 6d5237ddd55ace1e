#pragma once

#include <optional>
#include <vector>

#include "axis_strip.h"
#include "body_candidate.h"
#include "image_pyramid.h"

namespace zorvane::photo {

// How much a settled body looks like a resistor's, for choosing between guesses.
struct BodyTraits {
    double aspect = 0;         // length over width
    int strongBands = 0;       // runs that differ clearly from the body's colour
    double sideInside = 0;     // mean strength of the body's side edges along it
    double sideOutside = 0;    // the same beyond its ends
    bool bounded = false;      // both ends found inside the strip
    double relativeWidth = 0;  // width over the picture's short side
    double offCentre = 0;      // distance from the picture's centre over its diagonal
    double score = 0;          // the traits combined, 0 to 1
};

// A body found along a strip: the strip runs along its axis, [top, bottom] are the rows of its
// sides and [start, end) the columns between its ends.
struct SettledBody {
    AxisStrip strip;
    double top = 0;
    double bottom = 0;
    int start = 0;
    int end = 0;
    BodyTraits traits;
};

// Samples a strip around the guess, finds the body's sides and ends in it, and samples again
// around what it found until the body sits still in the strip. Nothing when no body is there.
[[nodiscard]] std::optional<SettledBody> SettleBody(const ImagePyramid& pyramid,
                                                    const BodyCandidate& guess);

// The body whose ends the caller gives: its sides are found, its ends are taken as given.
[[nodiscard]] std::optional<SettledBody> BodyBetween(const ImagePyramid& pyramid, cv::Point2d first,
                                                     cv::Point2d second);

}  // namespace zorvane::photo
