#include "body_profile.h"

#include <cmath>
#include <numbers>

namespace zorvane::templates {

namespace {

// Along x: rounded tip, flat cap (holding the slot), waist down to the middle, and the same
// mirrored on the right. Slot 1 is x 75..87, slots 2 to 4 x 115..175, slot 5 x 200..212.
constexpr double kLeftTip = 58.0;
constexpr double kLeftCapStart = 73.0;
constexpr double kLeftCapEnd = 91.0;
constexpr double kMiddleStart = 108.0;
constexpr double kMiddleEnd = 181.0;
constexpr double kRightCapStart = 197.0;
constexpr double kRightCapEnd = 215.0;
constexpr double kRightTip = 230.0;

constexpr double kTipRoundness = 2.4;  // superellipse exponent: 2 is an ellipse, larger squarer

[[nodiscard]] double RoundedEnd(double distanceFromTip, double length, double radius) {
    const double t = 1.0 - distanceFromTip / length;
    return radius * std::pow(1.0 - std::pow(t, kTipRoundness), 1.0 / kTipRoundness);
}

[[nodiscard]] double Waist(double fromCap, double length, double capRadius) {
    const double t = fromCap / length;
    return BodyProfile::kMiddleRadius +
           (capRadius - BodyProfile::kMiddleRadius) * 0.5 * (1.0 + std::cos(std::numbers::pi * t));
}

}  // namespace

double BodyProfile::Radius(double x) {
    if (x <= kLeftTip || x >= kRightTip) {
        return 0.0;
    }
    if (x < kLeftCapStart) {
        return RoundedEnd(x - kLeftTip, kLeftCapStart - kLeftTip, kLeftCapRadius);
    }
    if (x <= kLeftCapEnd) {
        return kLeftCapRadius;
    }
    if (x < kMiddleStart) {
        return Waist(x - kLeftCapEnd, kMiddleStart - kLeftCapEnd, kLeftCapRadius);
    }
    if (x <= kMiddleEnd) {
        return kMiddleRadius;
    }
    if (x < kRightCapStart) {
        return Waist(kRightCapStart - x, kRightCapStart - kMiddleEnd, kRightCapRadius);
    }
    if (x <= kRightCapEnd) {
        return kRightCapRadius;
    }
    return RoundedEnd(kRightTip - x, kRightTip - kRightCapEnd, kRightCapRadius);
}

double BodyProfile::Slope(double x) {
    constexpr double kStep = 0.02;
    return (Radius(x + kStep) - Radius(x - kStep)) / (2.0 * kStep);
}

}  // namespace zorvane::templates
