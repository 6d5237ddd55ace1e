#pragma once

#include <QColor>
#include <QRectF>
#include <array>

class QPainter;

namespace zorvane {

// A small four-band resistor drawn with vector shapes, for the icon and the logo: dogbone
// body, bands from left to right, leads out of both ends, shaded as a cylinder and outlined so
// it keeps its shape at 16 pixels.
class ResistorGlyph {
  public:
    ResistorGlyph(QColor body, const std::array<QColor, 4>& bands);

    // A beige body with the bands of 4K7 (yellow, violet, red, gold), the value the program
    // opens with.
    [[nodiscard]] static ResistorGlyph FourKSeven();

    // Paints the resistor lying along the x axis of the painter's current transform: the body
    // fills `body`, the leads run from `leadLeft` to `leadRight` along its middle. Widths are in
    // the same units; `outline` is the outline width.
    void Paint(QPainter& painter, const QRectF& body, double leadLeft, double leadRight,
               double outline) const;

  private:
    QColor mBody;
    std::array<QColor, 4> mBands;
};

}  // namespace zorvane
