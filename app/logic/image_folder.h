#pragma once

#include <string>
#include <string_view>

#include "colour_types.h"

namespace zorvane {

// The built-in folder pictures go to until the first activation replaces it: "Kelvaro", "Bmp"
// under the user's home folder, standing in for the fixed drive folder of a Windows build.
[[nodiscard]] std::string DefaultImageDir(std::string_view homeFolder, char separator);

// The image folder derived from the executable's full path: the text from the first "Zorv" on
// (20 characters at most) is cut, then "Images" and the separator are appended.
[[nodiscard]] std::string DeriveImageDir(std::string_view executablePath, char separator);

// "_5%", "_10%", "_1%" or "_2%" for the tolerance and band-count options.
[[nodiscard]] std::string SaveSuffix(bool setTol5Selected, bool band3Selected);

[[nodiscard]] std::string SaveFileName(std::string_view folder, std::string_view valueText,
                                       std::string_view suffix);

// A panel text made safe as a file name inside the image folder: path separators, drive colons
// and NUL characters become "_"; every other character stays.
[[nodiscard]] std::string FileNameText(std::string_view panelText);

}  // namespace zorvane
