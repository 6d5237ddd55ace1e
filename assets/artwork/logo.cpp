/*
 * Composes the logo from back to front: a slice of the window's gradient, the program's name with
 * a light shadow, and the resistor glyph below it.
 */
#include "logo.h"

#include <QFont>
#include <QPainter>

#include "font_families.h"
#include "resistor_glyph.h"

namespace zorvane {

namespace {

constexpr int kWidth = 103;
constexpr int kHeight = 48;
// The window gradient runs from light cyan at the top to blue at the bottom of the client area.
constexpr int kClientHeight = 288;
constexpr int kLogoTop = 9;
const QColor kGradientTop(128, 255, 255);
const QColor kGradientBottom(0, 128, 192);

[[nodiscard]] QColor GradientAt(int y) {
    // Dividing by the height less one makes the last row, 287, reach the bottom colour exactly.
    // Row 9 gives t of about 0.031 and the colour (124, 251, 253); the added 0.5 in the mix rounds
    // to nearest.
    const double t = static_cast<double>(y) / (kClientHeight - 1);
    const auto mix = [t](int from, int to) {
        return static_cast<int>(from + (to - from) * t + 0.5);
    };
    return {mix(kGradientTop.red(), kGradientBottom.red()),
            mix(kGradientTop.green(), kGradientBottom.green()),
            mix(kGradientTop.blue(), kGradientBottom.blue())};
}

}  // namespace

QImage Logo() {
    QImage logo(kWidth, kHeight, QImage::Format_RGB888);
    QPainter painter(&logo);
    for (int y = 0; y < kHeight; ++y) {
        painter.fillRect(0, y, kWidth, 1, GradientAt(kLogoTop + y));
    }

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    QFont font;
    font.setFamilies(InstalledFirst({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")}));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(25);
    painter.setFont(font);
    const QRect textBox(0, 0, kWidth, 28);
    const QString name = QStringLiteral("Zorvane");
    // The translucent white copy goes first, so the dark text covers all but a thin rim at its
    // lower right.
    painter.setPen(QColor(255, 255, 255, 190));
    painter.drawText(textBox.translated(1, 1), Qt::AlignCenter, name);
    painter.setPen(QColor(0, 48, 112));
    painter.drawText(textBox, Qt::AlignCenter, name);

    const ResistorGlyph glyph = ResistorGlyph::FourKSeven();
    // The leads run the full width, 0 to 103, and the body from 21.5 to 81.5 is centred between
    // them, below the 28-pixel text box.
    glyph.Paint(painter, QRectF(21.5, 29.5, 60.0, 16.0), 0.0, 103.0, 1.0);
    return logo;
}

}  // namespace zorvane
