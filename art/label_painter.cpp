#include "label_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "resistor_art.h"

namespace zorvane::art {

namespace {

// Shares of the label's height inside the padding, top to bottom.
constexpr double kArtShare = 0.40;
constexpr double kValueShare = 0.28;
constexpr double kSmallShare = 0.16;
// A font's pixel size as a share of its line's height.
constexpr double kGlyphShare = 0.8;

// Draws one centred line of text in the largest size up to the line's height that fits its width.
void PaintLine(QPainter& painter, const QRectF& line, const QString& text, bool bold,
               const QColor& colour) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(bold);
    int size = std::max(1, static_cast<int>(line.height() * kGlyphShare));
    font.setPixelSize(size);
    const double width = QFontMetricsF(font, painter.device()).horizontalAdvance(text);
    if (width > line.width()) {
        size = std::max(1, static_cast<int>(size * line.width() / width));
        font.setPixelSize(size);
    }
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(line, Qt::AlignCenter, text);
}

}  // namespace

void PaintLabel(QPainter& painter, const QRectF& label, double padding, const LabelContent& content,
                BodyStyle body) {
    const QRectF inner = label.adjusted(padding, padding, -padding, -padding);
    double top = inner.top();
    const auto nextLine = [&](double share) {
        const QRectF line(inner.left(), top, inner.width(), inner.height() * share);
        top = line.bottom();
        return line;
    };
    ResistorArt(content.bands, body).Paint(painter, nextLine(kArtShare));
    PaintLine(painter, nextLine(kValueShare), content.spokenValue, true, Qt::black);
    PaintLine(painter, nextLine(kSmallShare), content.letterNotation, false, Qt::black);
    PaintLine(painter, nextLine(kSmallShare), content.colourNames, false, QColor(70, 70, 70));
}

}  // namespace zorvane::art
