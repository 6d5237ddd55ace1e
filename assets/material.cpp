#include "material.h"

#include <algorithm>
#include <cmath>

namespace zorvane::templates {

namespace {

const Vec3 kLight = Normalised({-0.3, -0.75, 0.6});
const Vec3 kHalfway = Normalised({kLight.x, kLight.y, kLight.z + 1.0});

// Brightness of the surrounding seen in a mirror direction whose downward component is `down`
// (-1 straight up, +1 straight down). The horizon sits a little below eye level, so on a band
// it shows as a soft dark line just under the middle.
[[nodiscard]] double Surrounding(double down) {
    const double sky = std::lerp(1.1, 0.85, SmoothStep(-1.0, 0.25, down));
    const double floor = std::lerp(0.72, 0.6, SmoothStep(0.3, 1.0, down));
    const double horizon = std::exp(-std::pow((down - 0.3) / 0.18, 2.0));
    return std::lerp(sky, floor, SmoothStep(0.2, 0.45, down)) - 0.18 * horizon;
}

}  // namespace

[[nodiscard]] double SmoothStep(double edge0, double edge1, double x) {
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

Rgb Material::Shade(Vec3 normal) const {
    const double lambert = std::max(0.0, Dot(normal, kLight));
    const double highlight = std::pow(std::max(0.0, Dot(normal, kHalfway)), shininess);
    // Mirror of the view direction (0, 0, 1) about the normal.
    const double mirroredDown = 2.0 * normal.z * normal.y;

    const Rgb painted = base * (ambient + diffuse * lambert);
    const Rgb polished = base * Surrounding(mirroredDown);
    return Mix(painted, polished, metallic) + Rgb{1.0, 1.0, 1.0} * (specular * highlight);
}

Material NeutralBody() {
    return {.base = FromBytes(226, 196, 148)};
}

Material BlueBody() {
    return {.base = FromBytes(104, 162, 226), .specular = 0.35};
}

Material LeadWire() {
    return {.base = FromBytes(196, 198, 202), .metallic = 0.8, .specular = 0.5, .shininess = 40.0};
}

Material GoldPaint() {
    return {.base = FromBytes(232, 184, 72), .metallic = 0.6, .specular = 0.45, .shininess = 30.0};
}

Material SilverPaint() {
    return {.base = FromBytes(198, 200, 206), .metallic = 0.6, .specular = 0.5, .shininess = 30.0};
}

}  // namespace zorvane::templates
