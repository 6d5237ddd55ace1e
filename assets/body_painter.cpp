/*
 * Averages a grid of point samples per pixel, each resolved to body, lead or shadowed background
 * from the same BodyProfile outline, so a change of profile moves shading and shadow together.
 */
#include "body_painter.h"

#include <algorithm>
#include <cmath>

#include "body_profile.h"

namespace zorvane::templates {

namespace {

constexpr int kSamples = 5;  // per axis, per pixel
constexpr double kShadowDx = 2.0;
constexpr double kShadowDy = 3.5;
constexpr double kShadowStrength = 0.2;

// Normal of a solid of revolution of the given radius and slope, at height dy off the axis.
[[nodiscard]] Vec3 RevolutionNormal(double radius, double slope, double dy) {
    const double s = std::clamp(dy / radius, -0.999, 0.999);
    // Where the radius grows to the right the surface faces left, hence the minus sign.
    return Normalised({-slope, s, std::sqrt(1.0 - s * s)});
}

// How far inside the resistor's silhouette the point is, in pixels (negative: outside).
[[nodiscard]] double Inside(double x, double y) {
    const double dy = std::abs(y - BodyProfile::kAxisY);
    // Taking the larger radius lets the lead cast a shadow beyond the body's tips, where Radius is
    // 0.
    return std::max(BodyProfile::Radius(x), BodyProfile::kLeadRadius) - dy;
}

[[nodiscard]] Rgb Background(double x, double y) {
    // Looking up the silhouette 2 left and 3.5 up throws the shadow right and down; exactly on the
    // shifted outline SmoothStep gives 0.5, so the background keeps 90 percent.
    const double shadow = SmoothStep(-3.0, 3.0, Inside(x - kShadowDx, y - kShadowDy));
    return BodyBackground() * (1.0 - kShadowStrength * shadow);
}

[[nodiscard]] Rgb Sample(const Material& body, const Material& lead, double x, double y) {
    const double dy = y - BodyProfile::kAxisY;
    const double radius = BodyProfile::Radius(x);
    // Past the tips the radius is 0 and this test fails, which keeps RevolutionNormal from
    // dividing by zero.
    if (std::abs(dy) < radius) {
        return body.Shade(RevolutionNormal(radius, BodyProfile::Slope(x), dy));
    }
    if (std::abs(dy) < BodyProfile::kLeadRadius) {
        return lead.Shade(RevolutionNormal(BodyProfile::kLeadRadius, 0.0, dy));
    }
    return Background(x, y);
}

}  // namespace

Rgb BodyBackground() {
    return FromBytes(240, 240, 236);
}

Raster PaintBody(const Material& body) {
    const Material lead = LeadWire();
    Raster picture(BodyProfile::kWidth, BodyProfile::kHeight, BodyBackground());
    for (int py = 0; py < picture.Height(); ++py) {
        for (int px = 0; px < picture.Width(); ++px) {
            Rgb sum;
            for (int j = 0; j < kSamples; ++j) {
                for (int i = 0; i < kSamples; ++i) {
                    const double x = px + (i + 0.5) / kSamples;
                    const double y = py + (j + 0.5) / kSamples;
                    sum = sum + Sample(body, lead, x, y);
                }
            }
            picture.Set(px, py, sum * (1.0 / (kSamples * kSamples)));
        }
    }
    return picture;
}

}  // namespace zorvane::templates
