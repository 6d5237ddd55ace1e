#pragma once

#include "photo_reading.h"

namespace zorvane::live {

// The longest side a live frame is read at. The reader's colours were learned on photos of this
// size; a larger frame costs time at every reading and shows the bands no better.
inline constexpr int kLongestReadSide = 800;

// How many times smaller a frame of `width` by `height` is read: 1 when it is small enough.
[[nodiscard]] double ReadScale(int width, int height);

// A result read from a frame made `scale` times smaller, in the frame's own pixels.
[[nodiscard]] photo::PhotoResult InFramePixels(photo::PhotoResult result, double scale);

}  // namespace zorvane::live
