#pragma once

#include <QColor>
#include <QRectF>
#include <vector>

#include "body_style.h"

class QPainter;

namespace zorvane::art {

// A through-hole resistor seen from the side, drawn with vector shapes only: leads, a body with
// two end caps and a waist, and its bands in the paint colours it was given, placed by
// BandLayout. The same drawing goes to SVG, PDF and PNG, so it stays sharp at any size.
class ResistorArt {
  public:
    // Width over height of a picture that shows the body with a short lead at each end.
    static constexpr double kNaturalAspect = 4.0;

    // Throws std::invalid_argument unless the number of bands is one BandLayout knows.
    ResistorArt(std::vector<QColor> bands, BodyStyle body);

    // Paints the resistor centred in `area`: the body as tall as the area, the leads out to its
    // left and right edges. Nothing outside the body and leads is touched.
    void Paint(QPainter& painter, const QRectF& area) const;

    // Where Paint puts the body inside `area`.
    [[nodiscard]] static QRectF BodyRect(const QRectF& area);

    [[nodiscard]] static QColor BodyColour(BodyStyle body);

  private:
    std::vector<QColor> mBands;
    BodyStyle mBody;
};

}  // namespace zorvane::art
