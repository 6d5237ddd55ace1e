#pragma once

#include <cmath>

namespace zorvane::templates {

// A direction in picture space: x to the right, y downwards, z towards the viewer.
struct Vec3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

[[nodiscard]] constexpr double Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

[[nodiscard]] inline Vec3 Normalised(Vec3 v) {
    const double length = std::sqrt(Dot(v, v));
    return {v.x / length, v.y / length, v.z / length};
}

}  // namespace zorvane::templates
