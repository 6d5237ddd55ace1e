#pragma once

#include <QImage>
#include <QString>
#include <optional>

#include "resistor_art.h"

namespace zorvane::art {

enum class ArtFormat { Svg, Pdf, Png };

// The width of a picture when nobody asks for another.
inline constexpr int kDefaultArtWidth = 600;

// The format a file name asks for by its suffix (".svg", ".pdf", ".png", any letter case).
[[nodiscard]] std::optional<ArtFormat> ArtFormatOf(const QString& path);

// The picture `width` pixels wide at the art's natural proportions, on a transparent background.
[[nodiscard]] QImage RenderArt(const ResistorArt& art, int width);

// Writes the art `width` pixels wide in the given format; SVG and PDF are drawn as vectors, the
// SVG sized at 96 pixels per inch, the PDF page a point per pixel. Throws std::runtime_error
// when the file cannot be written.
void WriteArt(const QString& path, ArtFormat format, const ResistorArt& art, int width);

}  // namespace zorvane::art
