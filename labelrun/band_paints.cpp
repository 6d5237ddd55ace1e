#include "band_paints.h"

namespace zorvane {

std::vector<QColor> BandPaints(const std::vector<IecColour>& bands) {
    std::vector<QColor> paints;
    paints.reserve(bands.size());
    for (const IecColour band : bands) {
        // The colour table keeps red in the lowest byte.
        const TColor colour = PaintColour(band);
        paints.emplace_back(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                            static_cast<int>((colour >> 16) & 0xFF));
    }
    return paints;
}

}  // namespace zorvane
