/*
 * Turns colour codes into what Qt paints: BandPaint converts one colour, and both the list of
 * paints and the framed swatch go through it, so they agree.
 */
#include "colour_swatch.h"

#include <QPainter>
#include <algorithm>

#include "painted_icon.h"
#include "tcolor.h"

namespace zorvane::workbench {

QColor BandPaint(IecColour colour) {
    return ToQColor(PaintColour(colour));
}

std::vector<QColor> BandPaints(const std::vector<IecColour>& bands) {
    std::vector<QColor> paints;
    paints.reserve(bands.size());
    for (const IecColour band : bands) {
        paints.push_back(BandPaint(band));
    }
    return paints;
}

QIcon SwatchIcon(IecColour colour) {
    const QColor paint = BandPaint(colour);
    return PaintedIcon([paint](QPainter& painter, const QRectF& square) {
        // The inset is an eighth of the square, so a 16-pixel icon has a 12-pixel patch with
        // corners of radius 1.
        const double inset = square.width() / 8.0;
        const QRectF patch = square.adjusted(inset, inset, -inset, -inset);
        // A dark frame keeps white, silver and pink patches apart from a light background.
        painter.setPen(QPen(QColor(64, 64, 64), std::max(1.0, square.width() / 16.0)));
        painter.setBrush(paint);
        painter.drawRoundedRect(patch, inset / 2.0, inset / 2.0);
    });
}

}  // namespace zorvane::workbench
