/*
 * Paints the close glyph in two looks and bundles them into one icon. Both looks use the same disc
 * rectangle and cross coordinates, so the shape does not shift when the button is disabled.
 */
#include "close_glyph.h"

#include <QPainter>
#include <QPixmap>
#include <QRadialGradient>
#include <utility>

namespace zorvane {

namespace {

constexpr int kSize = 18;
// The half-pixel position puts the outer rim of a one-unit pen on whole pixels, from 1 to 17.
const QRectF kDisc(1.5, 1.5, 15.0, 15.0);

void PaintCross(QPainter& painter, const QColor& colour, QPointF offset) {
    painter.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(6.0, 6.0) + offset, QPointF(12.0, 12.0) + offset);
    painter.drawLine(QPointF(12.0, 6.0) + offset, QPointF(6.0, 12.0) + offset);
}

void PaintNormal(QPainter& painter) {
    // The gradient's centre lies above and to the left of the disc's centre at (9, 9), so the disc
    // looks lit from that side.
    QRadialGradient disc(QPointF(7.0, 6.0), 10.0);
    disc.setColorAt(0.0, QColor(255, 120, 110));
    disc.setColorAt(0.6, QColor(214, 30, 24));
    disc.setColorAt(1.0, QColor(150, 10, 10));
    painter.setPen(QPen(QColor(110, 0, 0), 1.0));
    painter.setBrush(disc);
    painter.drawEllipse(kDisc);
    PaintCross(painter, Qt::white, {});
}

// Outline and cross in grey over a white copy one pixel down and right, the usual look of a
// disabled glyph.
void PaintDisabled(QPainter& painter) {
    painter.setBrush(Qt::NoBrush);
    for (const auto& [colour, offset] : {std::pair{QColor(Qt::white), QPointF(1.0, 1.0)},
                                         std::pair{QColor(128, 128, 128), QPointF(0.0, 0.0)}}) {
        // PaintCross leaves its own wider pen in the painter, so the outline's pen is set again on
        // each pass.
        painter.setPen(QPen(colour, 1.2));
        painter.drawEllipse(kDisc.translated(offset));
        PaintCross(painter, colour, offset);
    }
}

}  // namespace

QImage CloseGlyphImage(GlyphState state) {
    QImage glyph(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    // The corners outside the disc are never painted, so they must be cleared first.
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    painter.setRenderHint(QPainter::Antialiasing);
    if (state == GlyphState::Normal) {
        PaintNormal(painter);
    } else {
        PaintDisabled(painter);
    }
    return glyph;
}

QIcon CloseGlyph() {
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(CloseGlyphImage(GlyphState::Normal)), QIcon::Normal);
    // Without a pixmap for this mode, QIcon would derive a disabled look from the normal one.
    icon.addPixmap(QPixmap::fromImage(CloseGlyphImage(GlyphState::Disabled)), QIcon::Disabled);
    return icon;
}

}  // namespace zorvane
