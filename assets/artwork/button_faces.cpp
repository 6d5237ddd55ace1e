/*
 * Paints both button faces through one routine, so silver and gold differ only in the four tones
 * passed in.
 */
#include "button_faces.h"

#include <QLinearGradient>
#include <QPainter>

namespace zorvane {

namespace {

constexpr int kSize = 18;

struct MetalTones {
    QColor light;
    QColor base;
    QColor dark;
    QColor edge;
};

[[nodiscard]] QImage MetalFace(const MetalTones& tones) {
    QImage face(kSize, kSize, QImage::Format_RGB32);
    QPainter painter(&face);
    // A diagonal sweep with a bright streak, as a flat polished surface lit from the top left.
    QLinearGradient sweep(0.0, 0.0, kSize, kSize);
    sweep.setColorAt(0.0, tones.base);
    sweep.setColorAt(0.3, tones.light);
    sweep.setColorAt(0.45, tones.base);
    sweep.setColorAt(0.75, tones.dark);
    sweep.setColorAt(1.0, tones.base);
    // This covers every pixel, which matters because a new QImage starts with undefined contents.
    painter.fillRect(face.rect(), sweep);
    painter.setPen(tones.edge);
    // A one-pixel pen draws a rectangle one pixel wider and taller than its size, so shrinking it
    // by one puts the edge on pixels 0 and 17.
    painter.drawRect(face.rect().adjusted(0, 0, -1, -1));
    painter.setPen(tones.light);
    // Only the top and left get a light line just inside the edge, which makes the face look
    // raised.
    painter.drawLine(1, 1, kSize - 3, 1);
    painter.drawLine(1, 1, 1, kSize - 3);
    return face;
}

}  // namespace

QImage SilverFace() {
    return MetalFace({.light = QColor(250, 251, 253),
                      .base = QColor(200, 202, 208),
                      .dark = QColor(150, 152, 160),
                      .edge = QColor(110, 112, 120)});
}

QImage GoldFace() {
    return MetalFace({.light = QColor(255, 240, 170),
                      .base = QColor(232, 186, 76),
                      .dark = QColor(176, 128, 36),
                      .edge = QColor(128, 90, 20)});
}

}  // namespace zorvane
