#pragma once

#include <algorithm>
#include <cstdint>

namespace zorvane::templates {

// A colour with components 0..1, kept as doubles so that shading and anti-aliasing sums are
// rounded only once, when the picture is stored.
struct Rgb {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
};

[[nodiscard]] constexpr Rgb operator+(Rgb a, Rgb b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}

[[nodiscard]] constexpr Rgb operator*(Rgb a, double k) {
    return {a.r * k, a.g * k, a.b * k};
}

// Component-wise product: a light of colour `a` on a surface of colour `b`.
[[nodiscard]] constexpr Rgb operator*(Rgb a, Rgb b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b};
}

[[nodiscard]] constexpr Rgb Mix(Rgb from, Rgb to, double t) {
    return from * (1.0 - t) + to * t;
}

[[nodiscard]] constexpr Rgb FromBytes(int r, int g, int b) {
    return {r / 255.0, g / 255.0, b / 255.0};
}

[[nodiscard]] constexpr std::uint8_t ToByte(double component) {
    return static_cast<std::uint8_t>(std::clamp(component, 0.0, 1.0) * 255.0 + 0.5);
}

}  // namespace zorvane::templates
