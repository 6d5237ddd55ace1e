#pragma once

#include <QFont>

namespace zorvane {

enum class FontStyle { Regular, Bold, BoldItalic };

// Arial, served by its metric twin Liberation Sans where Arial itself is missing. Sizes are
// character heights in pixels, so layouts do not depend on the screen's dots per inch.
[[nodiscard]] QFont ArialFont(int pixelSize, FontStyle style = FontStyle::Regular);

// The old dialog font MS Sans Serif; Liberation Sans stands in for it.
[[nodiscard]] QFont SansSerifFont(int pixelSize, FontStyle style = FontStyle::Regular);

}  // namespace zorvane
