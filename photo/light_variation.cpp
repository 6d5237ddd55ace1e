#include "light_variation.h"

#include <algorithm>
#include <cmath>

#include "candidate_bands.h"

namespace zorvane::photo {
namespace {

// The development photos were taken in dim light; other cameras mostly see brighter.
constexpr double kLeastLogExposure = -0.7;
constexpr double kMostLogExposure = 2.7;
constexpr double kBalanceSpread = 0.12;
constexpr double kLeastLogSaturation = -0.2;
constexpr double kMostLogSaturation = 0.8;
// The development camera's dark colours are lifted by veiling light; a cleaner camera shows a
// black band up to about this share of the body's level darker.
constexpr double kLeastFlare = -0.05;
constexpr double kMostFlare = 0.2;
// Taking the flare off never makes a channel darker than this share of the body's level.
constexpr double kDarkestShare = 0.01;
constexpr double kDarkest = 1e-4;

using Rgb = std::array<double, 3>;

// Light and colour (the log of the summed linear channels, then red and green as tenths of the
// sum) back to the linear channels.
Rgb ToRgb(double light, double red, double green) {
    const double sum = std::exp(light);
    return {red / 10 * sum, green / 10 * sum, (10 - red - green) / 10 * sum};
}

Rgb Vary(Rgb rgb, double bodyLevel, const LightVariation& variation) {
    for (double& channel : rgb) {
        channel = std::max(kDarkestShare * bodyLevel, channel - variation.flare * bodyLevel);
    }
    const double grey = (rgb[0] + rgb[1] + rgb[2]) / 3;
    for (std::size_t c = 0; c < 3; ++c) {
        const double saturated = grey + variation.saturation * (rgb[c] - grey);
        rgb[c] = std::clamp(saturated * variation.balance[c] * variation.exposure, kDarkest, 1.0);
    }
    return rgb;
}

}  // namespace

LightVariation RandomLightVariation(std::mt19937& random) {
    std::uniform_real_distribution<double> flare(kLeastFlare, kMostFlare);
    std::uniform_real_distribution<double> exposure(kLeastLogExposure, kMostLogExposure);
    std::normal_distribution<double> balance(0, kBalanceSpread);
    std::uniform_real_distribution<double> saturation(kLeastLogSaturation, kMostLogSaturation);
    LightVariation variation;
    variation.flare = flare(random);
    variation.exposure = std::exp(exposure(random));
    for (double& gain : variation.balance) {
        gain = std::exp(balance(random));
    }
    variation.saturation = std::exp(saturation(random));
    return variation;
}

std::array<double, 6> UnderLight(const std::array<double, 6>& colour,
                                 const LightVariation& variation) {
    const Rgb body = ToRgb(colour[3], colour[4], colour[5]);
    const double bodyLevel = (body[0] + body[1] + body[2]) / 3;
    const auto band =
        LightAndColourOfLinear(Vary(ToRgb(colour[0], colour[1], colour[2]), bodyLevel, variation));
    const auto own = LightAndColourOfLinear(Vary(body, bodyLevel, variation));
    return {band[0], band[1], band[2], own[0], own[1], own[2]};
}

}  // namespace zorvane::photo
