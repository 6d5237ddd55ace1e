#pragma once

#include <cstdint>
#include <vector>

#include "photo_reading.h"

namespace zorvane::photo {

// The photo with what the reader found drawn over it, as a PNG file's bytes: the body's outline,
// a numbered mark beside each band of the best reading (1 at the first band), and in the top
// left corner the best reading as ReadingLine writes it, or the sentence saying why there is
// none. The result's points are in the photo's pixels. Empty when it cannot be encoded.
[[nodiscard]] std::vector<std::uint8_t> AnnotatedPhotoPng(const ImageView& photo,
                                                          const PhotoResult& result);

}  // namespace zorvane::photo
