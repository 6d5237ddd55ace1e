/*
 * Supplies the art tests with known band colours and a check that finds them again in a rendered
 * picture. Tests draw with SampleBands and pass the same colours to BandSampleMismatch. That
 * function scales the library's own band layout and body rectangle to the picture, so it works at
 * any size large enough to sample.
 */
#include "art_samples.h"

#include <array>
#include <cstdlib>

#include "band_layout.h"
#include "resistor_art.h"

namespace zorvane::art {

namespace {

// A difference of 2 in a component passes and 3 fails. Alpha is not compared.
[[nodiscard]] bool Near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
           std::abs(a.blue() - b.blue()) <= 2;
}

}  // namespace

std::vector<QColor> SampleBands(int count) {
    const std::array<QColor, 6> colours{QColor(255, 0, 0),   QColor(0, 128, 0),
                                        QColor(0, 0, 255),   QColor(255, 255, 0),
                                        QColor(128, 0, 255), QColor(20, 20, 20)};
    // The count must lie between 0 and 6, since it moves the end iterator without a check.
    return {colours.begin(), colours.begin() + count};
}

QString BandSampleMismatch(const QImage& image, const std::vector<QColor>& bands, BodyStyle body) {
    const QRectF bodyRect = ResistorArt::BodyRect(QRectF(image.rect()));
    const int row = image.height() / 2;
    const auto sampleAt = [&](double share) {
        const int x = static_cast<int>(bodyRect.left() + share * bodyRect.width());
        return image.pixelColor(x, row);
    };
    const auto describe = [](const QString& what, double share, const QColor& want,
                             const QColor& got) {
        return QStringLiteral("%1 at %2 of the body: want %3, got %4")
            .arg(what)
            .arg(share)
            .arg(want.name(), got.name());
    };
    const std::vector<BandPlace> places = BandLayout(static_cast<int>(bands.size()));
    for (std::size_t i = 0; i < places.size(); ++i) {
        const QColor seen = sampleAt(places[i].centre);
        if (!Near(seen, bands[i])) {
            // Returns at the first difference, so later bands go unreported.
            return describe(QStringLiteral("band %1").arg(i + 1), places[i].centre, bands[i], seen);
        }
        // The last band has no right-hand neighbour and so no gap to sample.
        if (i + 1 < places.size()) {
            // Centres at 0.25 and 0.45, for instance, give a sample at 0.35.
            const double between = (places[i].centre + places[i + 1].centre) / 2.0;
            const QColor gap = sampleAt(between);
            if (!Near(gap, ResistorArt::BodyColour(body))) {
                return describe(QStringLiteral("body"), between, ResistorArt::BodyColour(body),
                                gap);
            }
        }
    }
    return {};
}

}  // namespace zorvane::art
