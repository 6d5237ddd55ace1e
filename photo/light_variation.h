#pragma once

#include <array>
#include <random>

namespace zorvane::photo {

// Another camera or light than the one a photo was taken with: how much less veiling light
// lifts its dark colours (as a share of the body's mean level), how much brighter, the white
// balance's gain per red, green and blue, and how much more saturated.
struct LightVariation {
    double flare = 0;
    double exposure = 1;
    std::array<double, 3> balance{1, 1, 1};
    double saturation = 1;
};

// A variation drawn at random, from a darker exposure than the development photos' dim light to a
// phone's bright one, with the flare, white balances and saturations cameras commonly give.
[[nodiscard]] LightVariation RandomLightVariation(std::mt19937& random);

// A band's light and colour beside its body's (CandidateBand::colour) as they would look under
// the variation: both are changed alike, and a channel driven past full scale clips as a
// camera's does.
[[nodiscard]] std::array<double, 6> UnderLight(const std::array<double, 6>& colour,
                                               const LightVariation& variation);

}  // namespace zorvane::photo
