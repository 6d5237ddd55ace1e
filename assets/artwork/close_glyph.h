#pragma once

#include <QIcon>
#include <QImage>

namespace zorvane {

enum class GlyphState { Normal, Disabled };

// The 18 by 18 glyph of the decode panel's CLOSE button: a red disc with a white cross; the
// disabled form is the same shape in grey, embossed, as disabled glyphs are drawn.
[[nodiscard]] QImage CloseGlyphImage(GlyphState state);

// Both forms in one icon (normal and disabled modes). Needs a QGuiApplication.
[[nodiscard]] QIcon CloseGlyph();

}  // namespace zorvane
