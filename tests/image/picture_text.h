#pragma once

#include <map>
#include <string>
#include <vector>

#include "bitmap.h"
#include "colour_types.h"

namespace zorvane::test {

// A picture as rows of letters, one per pixel, so that small expected pictures can be drawn in
// the test source. Colours missing from the key show as '?'.
[[nodiscard]] inline std::vector<std::string> PictureText(const Bitmap& picture,
                                                          const std::map<TColor, char>& key) {
    std::vector<std::string> rows;
    for (int y = 0; y < picture.Height(); ++y) {
        std::string row;
        for (int x = 0; x < picture.Width(); ++x) {
            const auto found = key.find(picture.Pixel(x, y));
            row += found == key.end() ? '?' : found->second;
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace zorvane::test
