#pragma once

#include <QRectF>

#include "body_style.h"
#include "label_content.h"

class QPainter;

namespace zorvane::art {

// Blank margin inside each label, in millimetres, so a label cut a little off still shows all.
inline constexpr double kLabelPaddingMm = 2.0;

// Paints one label into `label`, leaving `padding` clear on every side (both in the painter's
// units): the resistor across the full width at the top, then the spoken value large, then the
// letter notation and the colour names small, all centred and as text, not pictures of text.
void PaintLabel(QPainter& painter, const QRectF& label, double padding, const LabelContent& content,
                BodyStyle body);

}  // namespace zorvane::art
