/*
 * Draws a resistor into an image in memory or into an SVG, PDF or PNG file. WriteArt works out the
 * size, then hands SaveOutput a callback that writes the chosen format to the device it receives
 * and reports success as a bool. All three formats take their size from ArtSize and are painted by
 * the same ResistorArt::Paint call, so they share their proportions.
 */
#include "art_files.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cmath>
#include <stdexcept>

#include "saved_output.h"

namespace zorvane::art {

namespace {

constexpr int kScreenDpi = 96;
constexpr int kPointsPerInch = 72;

[[nodiscard]] QSize ArtSize(int width) {
    if (width < 1) {
        throw std::invalid_argument("The picture must be at least 1 pixel wide.");
    }
    // The height is rounded to the nearest pixel and kept at 1 or more, since a very small width
    // could otherwise round to an empty picture.
    const int height =
        std::max(1, static_cast<int>(std::lround(width / ResistorArt::kNaturalAspect)));
    return {width, height};
}

[[nodiscard]] bool WriteSvg(QIODevice& device, const ResistorArt& art, QSize size) {
    QSvgGenerator svg;
    svg.setOutputDevice(&device);
    svg.setSize(size);
    // The view box equals the size, so one drawing unit is one pixel.
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setResolution(kScreenDpi);
    svg.setTitle(QStringLiteral("Resistor"));
    QPainter painter;
    if (!painter.begin(&svg)) {
        return false;
    }
    art.Paint(painter, QRectF(QPointF(0, 0), size));
    // Ending the painter completes the drawing, so its result is part of the success reported.
    return painter.end();
}

[[nodiscard]] bool WritePdf(QIODevice& device, const ResistorArt& art, QSize size) {
    QPdfWriter pdf(&device);
    // A point per pixel: PDF pages are measured in whole points.
    pdf.setResolution(kPointsPerInch);
    // Without ExactMatch, Qt may replace a size close to a standard page with that standard page.
    pdf.setPageSize(QPageSize(size, QString(), QPageSize::ExactMatch));
    // With no margins the painter's origin is the corner of the page, and the art fills it.
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setTitle(QStringLiteral("Resistor"));
    QPainter painter;
    if (!painter.begin(&pdf)) {
        return false;
    }
    art.Paint(painter, QRectF(QPointF(0, 0), size));
    return painter.end();
}

}  // namespace

std::optional<ArtFormat> ArtFormatOf(const QString& path) {
    const QString lower = path.toLower();
    if (lower.endsWith(QStringLiteral(".svg"))) {
        return ArtFormat::Svg;
    }
    if (lower.endsWith(QStringLiteral(".pdf"))) {
        return ArtFormat::Pdf;
    }
    if (lower.endsWith(QStringLiteral(".png"))) {
        return ArtFormat::Png;
    }
    return std::nullopt;
}

QImage RenderArt(const ResistorArt& art, int width) {
    QImage image(ArtSize(width), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it has to be cleared before painting.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    art.Paint(painter, QRectF(image.rect()));
    painter.end();
    return image;
}

void WriteArt(const QString& path, ArtFormat format, const ResistorArt& art, int width) {
    // Computed before SaveOutput is called, so a width below 1 throws std::invalid_argument before
    // any output is begun.
    const QSize size = ArtSize(width);
    SaveOutput(path, [&](QIODevice& device) {
        switch (format) {
            case ArtFormat::Svg:
                return WriteSvg(device, art, size);
            case ArtFormat::Pdf:
                return WritePdf(device, art, size);
            case ArtFormat::Png:
                return RenderArt(art, width).save(&device, "PNG");
        }
        return false;
    });
}

}  // namespace zorvane::art
