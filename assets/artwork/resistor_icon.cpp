#include "resistor_icon.h"

#include <QPainter>
#include <algorithm>

#include "painted_icon_engine.h"
#include "resistor_glyph.h"

namespace zorvane {

namespace {

// The drawing is laid out on a 32 by 32 grid and scaled to the requested size.
constexpr double kGrid = 32.0;

}  // namespace

QImage ResistorIcon(int size) {
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);

    const ResistorGlyph glyph = ResistorGlyph::FourKSeven();
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / kGrid, size / kGrid);
    painter.translate(kGrid / 2.0, kGrid / 2.0);
    painter.rotate(-45.0);
    // At the smallest sizes an outline thinner than a pixel would vanish.
    const double outline = std::max(0.75, kGrid / size);
    glyph.Paint(painter, QRectF(-11.5, -4.6, 23.0, 9.2), -22.0, 22.0, outline);
    return icon;
}

QIcon AppIcon() {
    return QIcon(new PaintedIconEngine({kAppIconSizes.begin(), kAppIconSizes.end()}, ResistorIcon));
}

}  // namespace zorvane
