#include "window_fonts.h"

#include <QStringList>

#include "font_families.h"

namespace zorvane {

namespace {

QFont MakeFont(const QStringList& families, int pixelSize, FontStyle style) {
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(style != FontStyle::Regular);
    font.setItalic(style == FontStyle::BoldItalic);
    return font;
}

}  // namespace

QFont ArialFont(int pixelSize, FontStyle style) {
    return MakeFont({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")}, pixelSize, style);
}

QFont SansSerifFont(int pixelSize, FontStyle style) {
    // Hardly any system has MS Sans Serif; looking it up in vain would cost the start-up more
    // than any label does.
    return MakeFont(
        InstalledFirst({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")}),
        pixelSize, style);
}

}  // namespace zorvane
