/*
 * Builds the folder and file names that pictures are saved under, by joining text without touching
 * the disk. Both folder functions end their result in the separator, because SaveFileName joins
 * its parts with nothing in between. With four bands and the first tolerance, "4K7" gives a name
 * ending in "4K7_5%.bmp".
 */
#include "image_folder.h"

#include <algorithm>

namespace zorvane {

namespace {

constexpr std::string_view kProgramMark = "Zorv";
constexpr std::size_t kDeletedLength = 20;

}  // namespace

std::string DefaultImageDir(std::string_view homeFolder, char separator) {
    std::string folder(homeFolder);
    if (folder.empty() || folder.back() != separator) {
        folder += separator;
    }
    folder += "Kelvaro";
    folder += separator;
    folder += "Bmp";
    folder += separator;
    return folder;
}

std::string DeriveImageDir(std::string_view executablePath, char separator) {
    std::string folder(executablePath);
    // The erase stops at the end of the text, so a tail under 20 characters is no error:
    // "/opt/Zorvane/Zorvane" shrinks to "/opt/" and the result is "/opt/Images/".
    if (const auto position = folder.find(kProgramMark); position != std::string::npos) {
        folder.erase(position, kDeletedLength);
    }
    folder += "Images";
    folder += separator;
    return folder;
}

std::string SaveSuffix(bool setTol5Selected, bool band3Selected) {
    if (setTol5Selected) {
        return band3Selected ? "_5%" : "_1%";
    }
    return band3Selected ? "_10%" : "_2%";
}

std::string SaveFileName(std::string_view folder, std::string_view valueText,
                         std::string_view suffix) {
    std::string name(folder);
    name += valueText;
    name += suffix;
    name += ".bmp";
    return name;
}

std::string FileNameText(std::string_view panelText) {
    std::string text(panelText);
    std::replace_if(
        text.begin(), text.end(),
        [](char c) { return c == '/' || c == '\\' || c == ':' || c == '\0'; }, '_');
    return text;
}

}  // namespace zorvane
