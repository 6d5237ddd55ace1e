#pragma once

#include <cstdint>
#include <vector>

#include "bitmap.h"

namespace zorvane {

// Writes the picture as an uncompressed Windows bitmap in its form: the 14-byte file header, the
// 40-byte info header, the three masks of a bit-field form, the colour table of a palette form,
// then the rows in the form's row order, each padded to a multiple of four bytes. Pictures read
// compressed or with another header come out in this shape at the same depth.
// An empty bitmap has no such form (a width or height of 0 is not a valid file): the result is
// empty. A picture too large for the format's 32-bit sizes throws BitmapNotValid().
[[nodiscard]] std::vector<std::uint8_t> EncodeBmp(const Bitmap& bitmap);

}  // namespace zorvane
