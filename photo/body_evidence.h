#pragma once

#include <array>
#include <stop_token>
#include <vector>

#include "photo_reading.h"

namespace zorvane::photo {

// A run of one colour along the body, between two columns of its strip.
struct PieceEvidence {
    int start = 0;
    int end = 0;
    std::array<double, 3> lab{};
};

enum class BodySource { Stripes, Blob, Caller, Silhouette };

// What the reader saw along one body it found, in plain numbers: enough to read its bands, to
// learn colours from it, and to say where each band lies in the picture.
struct BodyEvidence {
    PixelPoint origin;  // the picture point of column 0 on the body's centre line
    PixelPoint step;    // picture pixels from one column to the next
    double width = 0;   // in picture pixels
    int start = 0;      // the body's ends, in columns
    int end = 0;
    std::array<double, 3> bodyLab{};
    std::vector<PieceEvidence> pieces;  // from start to end
    // How much it looks like a resistor: length over width, strong bands, side edges inside
    // and beyond the ends, both ends seen, width over the picture's short side, distance from
    // the picture's centre over its diagonal; and all of them combined.
    double aspect = 0;
    int strongBands = 0;
    double sideInside = 0;
    double sideOutside = 0;
    bool bounded = false;
    double relativeWidth = 0;
    double offCentre = 0;
    double shapeScore = 0;
    BodySource source = BodySource::Stripes;

    [[nodiscard]] PixelPoint AtColumn(double column) const {
        return {origin.x + step.x * column, origin.y + step.y * column};
    }
};

// Every body the reader considers in a picture, the likeliest by shape first.
struct PhotoEvidence {
    std::vector<BodyEvidence> bodies;
};

// Searches the picture for bodies (or takes the caller's ends) and gathers what each shows.
// Stops early, with what it has, when `stop` is requested.
[[nodiscard]] PhotoEvidence GatherEvidence(const ImageView& image,
                                           const std::optional<std::array<PixelPoint, 2>>& ends,
                                           std::stop_token stop = {});

}  // namespace zorvane::photo
