#pragma once

#include <string>

#include "bitmap.h"

namespace zorvane::test {

// The picture every file of a crash test round holds: 299 by 67 pixels, 24 bits, a colour of
// its own for each round, so that a file shows which round wrote it.
[[nodiscard]] inline Bitmap CrashPicture(int round) {
    Bitmap picture(299, 67);
    for (int y = 0; y < 67; ++y) {
        for (int x = 0; x < 299; ++x) {
            picture.SetPixel(x, y, static_cast<TColor>(round * 0x010203 + x + y));
        }
    }
    return picture;
}

[[nodiscard]] inline std::string CrashPictureName(int index) {
    return std::to_string(index) + "K_5%.bmp";
}

}  // namespace zorvane::test
