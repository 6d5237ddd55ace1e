/*
 * Shades one row of a cylinder at a time and repeats the colour across the width, because the
 * normal does not change along the axis.
 */
#include "band_painter.h"

#include <algorithm>
#include <cmath>

namespace zorvane::templates {

namespace {

constexpr int kSamples = 5;  // per row
constexpr double kRimShade = 0.85;

}  // namespace

Raster PaintBand(const BandShape& shape, const Material& paint) {
    Raster picture(shape.width, shape.height, paint.base);
    for (int py = 0; py < shape.height; ++py) {
        Rgb row;
        for (int j = 0; j < kSamples; ++j) {
            const double dy = py + (j + 0.5) / kSamples - shape.axisY;
            // The cap band's first sample lies 30.9 above the axis, past the radius of 30.5,
            // giving -1.013; the clamp keeps the square root real.
            const double s = std::clamp(dy / shape.radius, -0.999, 0.999);
            row = row + paint.Shade({0.0, s, std::sqrt(1.0 - s * s)});
        }
        row = row * (1.0 / kSamples);
        for (int px = 0; px < shape.width; ++px) {
            const bool rim = px == 0 || px == shape.width - 1;
            picture.Set(px, py, rim ? row * kRimShade : row);
        }
    }
    return picture;
}

}  // namespace zorvane::templates
