#pragma once

#include <array>
#include <vector>

#include "body_evidence.h"

namespace zorvane::photo {

// A run along the body that may be a band, with the numbers the colour model reads.
struct CandidateBand {
    int start = 0;
    int end = 0;
    std::array<double, 3> lab{};
    double contrast = 0;                  // Lab distance from the body's colour
    std::array<double, 6> colour{};       // its own light and colour, then the body's
    std::array<double, 3> againstBody{};  // its light and colour less the body's
};

// The runs of a body that differ enough from its colour to be bands, adjacent runs of one colour
// joined, the caps' shading left out; at most nine, the most distinct.
[[nodiscard]] std::vector<CandidateBand> CandidateBands(const BodyEvidence& body);

// Light and colour as the model reads them: the logarithm of the summed linear red, green and
// blue, then red and green as tenths of that sum, which keep a band's hue when the light dims.
[[nodiscard]] std::array<double, 3> LightAndColour(const std::array<double, 3>& lab);

// The same from linear red, green and blue.
[[nodiscard]] std::array<double, 3> LightAndColourOfLinear(const std::array<double, 3>& rgb);

}  // namespace zorvane::photo
