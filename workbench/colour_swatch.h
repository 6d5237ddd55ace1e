#pragma once

#include <QColor>
#include <QIcon>
#include <QString>
#include <vector>

#include "iec_colour.h"

namespace zorvane::workbench {

// The colour a band is painted in, as the art paints it.
[[nodiscard]] QColor BandPaint(IecColour colour);
[[nodiscard]] std::vector<QColor> BandPaints(const std::vector<IecColour>& bands);

// A framed patch of the band's paint, to stand beside its name: never without it, so the pages
// read the same to a user who cannot tell the colours apart.
[[nodiscard]] QIcon SwatchIcon(IecColour colour);

}  // namespace zorvane::workbench
