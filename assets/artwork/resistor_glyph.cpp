/*
 * Draws a small four-band resistor into any painter, scaled from the body rectangle it is given.
 * Paint works from back to front: leads, body colour, bands, a translucent shade over both, then
 * the outline. One path from BodyPath serves as fill, clip and outline, so these agree at the
 * edges.
 */
#include "resistor_glyph.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace zorvane {

namespace {

// Proportions of a through-hole body: caps a quarter of the length, the waist 78% as tall.
constexpr double kCapShare = 0.25;
constexpr double kWaistShare = 0.78;
// Bands, as shares of the body length: the first on the left cap, the others across the waist.
constexpr double kBandWidth = 0.085;
// With the band width above, the first band spans 0.0875 to 0.1725, inside the left cap, and the
// last ends at 0.7425, just short of the right cap at 0.75.
constexpr std::array<double, 4> kBandCentres{0.13, 0.38, 0.52, 0.70};

[[nodiscard]] QPainterPath BodyPath(const QRectF& body) {
    const double capWidth = body.width() * kCapShare;
    const double radius = body.height() * 0.45;
    QPainterPath left;
    left.addRoundedRect(QRectF(body.left(), body.top(), capWidth, body.height()), radius, radius);
    QPainterPath right;
    right.addRoundedRect(QRectF(body.right() - capWidth, body.top(), capWidth, body.height()),
                         radius, radius);
    const double waist = body.height() * kWaistShare;
    QPainterPath middle;
    // The waist runs from the middle of one cap to the middle of the other. The overlap lets the
    // union become a single outline; for a body 60 wide the caps are 15 and the waist spans 7.5 to
    // 52.5.
    middle.addRect(QRectF(body.left() + capWidth * 0.5, body.center().y() - waist / 2.0,
                          body.width() - capWidth, waist));
    return left.united(middle).united(right).simplified();
}

}  // namespace

ResistorGlyph::ResistorGlyph(QColor body, const std::array<QColor, 4>& bands)
    : mBody(body), mBands(bands) {}

ResistorGlyph ResistorGlyph::FourKSeven() {
    // Yellow, violet and red read as 47 times 100, or 4700 ohms, in the resistor colour code, and
    // the gold band is the tolerance.
    return ResistorGlyph(QColor(226, 196, 148), {QColor(255, 255, 0), QColor(128, 0, 255),
                                                 QColor(255, 0, 0), QColor(212, 160, 40)});
}

void ResistorGlyph::Paint(QPainter& painter, const QRectF& body, double leadLeft, double leadRight,
                          double outline) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // The lower bound keeps thin leads visible on small glyphs: at height 4 and outline 1, 0.64
    // becomes 1.5. At height 16 the share wins with 2.56.
    const double leadWidth = std::max(body.height() * 0.16, outline * 1.5);
    const double axis = body.center().y();
    QLinearGradient leadShade(0.0, axis - leadWidth / 2.0, 0.0, axis + leadWidth / 2.0);
    leadShade.setColorAt(0.0, QColor(235, 236, 240));
    leadShade.setColorAt(1.0, QColor(110, 112, 120));
    painter.setPen(Qt::NoPen);
    painter.setBrush(leadShade);
    painter.drawRect(QRectF(leadLeft, axis - leadWidth / 2.0, leadRight - leadLeft, leadWidth));

    const QPainterPath shape = BodyPath(body);
    // The bands are filled as rectangles of full body height, and this clip trims them to the caps
    // and the narrower waist.
    painter.setClipPath(shape);
    painter.fillPath(shape, mBody);
    const double bandWidth = body.width() * kBandWidth;
    for (std::size_t i = 0; i < mBands.size(); ++i) {
        const double x = body.left() + body.width() * kBandCentres[i] - bandWidth / 2.0;
        painter.fillRect(QRectF(x, body.top(), bandWidth, body.height()), mBands[i]);
    }
    // One light above: a highlight along the top, shade towards the bottom, over body and bands.
    QLinearGradient shade(0.0, body.top(), 0.0, body.bottom());
    shade.setColorAt(0.0, QColor(0, 0, 0, 40));
    shade.setColorAt(0.22, QColor(255, 255, 255, 150));
    shade.setColorAt(0.42, QColor(255, 255, 255, 0));
    shade.setColorAt(0.7, QColor(0, 0, 0, 40));
    shade.setColorAt(1.0, QColor(0, 0, 0, 120));
    painter.fillPath(shape, shade);
    // The outline's pen straddles the path, so with the clip still on its outer half would be cut
    // away.
    painter.setClipping(false);

    painter.setPen(QPen(QColor(60, 45, 30), outline));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
    painter.restore();
}

}  // namespace zorvane
