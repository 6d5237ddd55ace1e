#pragma once

#include "material.h"
#include "raster.h"

namespace zorvane::templates {

// The plain light colour around the resistor in the body pictures.
[[nodiscard]] Rgb BodyBackground();

// A 299 by 67 picture of a bare resistor of the given body material: shaded as a solid of
// revolution, anti-aliased at its outline, with its leads running to both edges and a soft
// shadow on the background.
[[nodiscard]] Raster PaintBody(const Material& body);

}  // namespace zorvane::templates
