#include "resistor_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "band_layout.h"

namespace zorvane::art {

namespace {

// Body length over body height, and the waist's height as a share of the caps'.
constexpr double kBodyAspect = 3.2;
constexpr double kWaistShare = 0.76;
constexpr double kLeadShare = 0.09;
constexpr double kOutlineShare = 0.018;

[[nodiscard]] QPainterPath BodyOutline(const QRectF& body) {
    const double capWidth = body.width() * kCapShare;
    const double roundX = capWidth * 0.45;
    const double roundY = body.height() * 0.4;
    QPainterPath left;
    left.addRoundedRect(QRectF(body.left(), body.top(), capWidth, body.height()), roundX, roundY);
    QPainterPath right;
    right.addRoundedRect(QRectF(body.right() - capWidth, body.top(), capWidth, body.height()),
                         roundX, roundY);
    const double waist = body.height() * kWaistShare;
    QPainterPath middle;
    middle.addRect(QRectF(body.left() + capWidth / 2.0, body.center().y() - waist / 2.0,
                          body.width() - capWidth, waist));
    return left.united(middle).united(right).simplified();
}

void PaintLeads(QPainter& painter, const QRectF& area) {
    const double thickness = area.height() * kLeadShare;
    const double top = area.center().y() - thickness / 2.0;
    QLinearGradient metal(0.0, top, 0.0, top + thickness);
    metal.setColorAt(0.0, QColor(236, 237, 241));
    metal.setColorAt(0.45, QColor(190, 192, 198));
    metal.setColorAt(1.0, QColor(112, 114, 122));
    painter.fillRect(QRectF(area.left(), top, area.width(), thickness), metal);
}

[[nodiscard]] QColor Mixed(const QColor& from, const QColor& to, double share) {
    const auto mix = [share](int a, int b) {
        return static_cast<int>(std::lround(a + (b - a) * share));
    };
    return {mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue())};
}

// A paint lit from above: a highlight near the top, shade towards the bottom. The middle of
// the body keeps the paint exactly, so the band colours read there as given. Every stop is
// opaque, as PDF readers do not all blend translucent gradients alike.
[[nodiscard]] QLinearGradient Lit(const QColor& paint, const QRectF& body) {
    QLinearGradient light(0.0, body.top(), 0.0, body.bottom());
    light.setColorAt(0.0, Mixed(paint, Qt::black, 0.18));
    light.setColorAt(0.18, Mixed(paint, Qt::white, 0.5));
    light.setColorAt(0.36, paint);
    light.setColorAt(0.62, paint);
    light.setColorAt(0.82, Mixed(paint, Qt::black, 0.18));
    light.setColorAt(1.0, Mixed(paint, Qt::black, 0.42));
    return light;
}

}  // namespace

ResistorArt::ResistorArt(std::vector<QColor> bands, BodyStyle body)
    : mBands(std::move(bands)), mBody(body) {
    if (!IsBandCount(static_cast<int>(mBands.size()))) {
        throw std::invalid_argument("A resistor has 1, 3, 4, 5 or 6 bands.");
    }
}

QRectF ResistorArt::BodyRect(const QRectF& area) {
    const double length = std::min(area.width(), area.height() * kBodyAspect);
    return {area.center().x() - length / 2.0, area.top(), length, area.height()};
}

QColor ResistorArt::BodyColour(BodyStyle body) {
    return body == BodyStyle::Blue ? QColor(104, 162, 226) : QColor(226, 196, 148);
}

void ResistorArt::Paint(QPainter& painter, const QRectF& area) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    PaintLeads(painter, area);

    const QRectF body = BodyRect(area);
    const QPainterPath outline = BodyOutline(body);
    const QColor paint = BodyColour(mBody);
    painter.fillPath(outline, Lit(paint, body));
    // Each band is cut to the body's outline as a shape of its own rather than by clipping: the
    // SVG writer drops clip paths, and the bands would stand out above and below the waist.
    const std::vector<BandPlace> places = BandLayout(static_cast<int>(mBands.size()));
    for (std::size_t i = 0; i < places.size(); ++i) {
        const double width = places[i].width * body.width();
        const double left = body.left() + places[i].centre * body.width() - width / 2.0;
        QPainterPath band;
        band.addRect(QRectF(left, body.top(), width, body.height()));
        painter.fillPath(band.intersected(outline), Lit(mBands[i], body));
    }

    painter.setPen(QPen(paint.darker(260), body.height() * kOutlineShare));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
    painter.restore();
}

}  // namespace zorvane::art
