#pragma once

#include "rgb.h"
#include "vec3.h"

namespace zorvane::templates {

// How a surface answers the one light of the pictures (above, a little left, in front). Paint
// is mostly diffuse; metal mostly mirrors a simple studio surrounding (bright above, dark
// horizon, dim floor), which is what makes a band read as gold or silver rather than yellow or
// grey.
struct Material {
    Rgb base;
    double ambient = 0.6;
    double diffuse = 0.48;
    double metallic = 0.0;  // 0: painted, 1: polished metal
    double specular = 0.3;
    double shininess = 24.0;

    // The colour seen where the surface has this unit normal.
    [[nodiscard]] Rgb Shade(Vec3 normal) const;
};

// 0 below edge0, 1 above edge1, a smooth S-curve between: soft transitions in light and shadow.
[[nodiscard]] double SmoothStep(double edge0, double edge1, double x);

// The materials of the six pictures.
[[nodiscard]] Material NeutralBody();
[[nodiscard]] Material BlueBody();
[[nodiscard]] Material LeadWire();
[[nodiscard]] Material GoldPaint();
[[nodiscard]] Material SilverPaint();

}  // namespace zorvane::templates
