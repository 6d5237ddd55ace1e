#pragma once

#include "material.h"
#include "raster.h"

namespace zorvane::templates {

// Where a band picture lies on the body: its size, and the body's axis and radius measured from
// the band picture's top row, so its shading continues the body's.
struct BandShape {
    int width = 0;
    int height = 0;
    double axisY = 0.0;
    double radius = 0.0;
};

// A metallic band: a ring of paint around the body, bright where it mirrors the light above,
// dark towards its lower edge, with slightly darker left and right rims so that it stands out
// from a neighbouring band.
[[nodiscard]] Raster PaintBand(const BandShape& shape, const Material& paint);

}  // namespace zorvane::templates
