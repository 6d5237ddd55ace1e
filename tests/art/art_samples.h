#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <vector>

#include "body_style.h"

namespace zorvane::art {

// Distinct paint colours for up to six bands, none of them a body colour.
[[nodiscard]] std::vector<QColor> SampleBands(int count);

// Looks along the middle row of a picture of the art filling `image`: the band colours at the
// band centres, the body colour halfway between neighbouring bands. Empty when all match within
// two levels per component, else what differed first.
[[nodiscard]] QString BandSampleMismatch(const QImage& image, const std::vector<QColor>& bands,
                                         BodyStyle body);

}  // namespace zorvane::art
