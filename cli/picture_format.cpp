/*
 * Maps format names and file extensions to a picture format, and sends a picture to the BMP or the
 * PNG code, either for its bytes or for a written file.
 */
#include "picture_format.h"

#include <string>

#include "ascii_case.h"
#include "bmp_file.h"
#include "bmp_writer.h"
#include "png_file.h"

namespace zorvane {

std::optional<PictureFormat> PictureFormatNamed(std::string_view name) {
    if (name == "bmp") {
        return PictureFormat::Bmp;
    }
    if (name == "png") {
        return PictureFormat::Png;
    }
    return std::nullopt;
}

std::optional<PictureFormat> PictureFormatOfFile(const std::filesystem::path& file) {
    // extension() keeps the dot: "Plan.PNG" gives ".png" here, and substr(1) below leaves "png".
    // An empty extension has to return first, because substr(1) on an empty text throws.
    const std::string extension = AsciiLowerCase(file.extension().string());
    if (extension.empty()) {
        return std::nullopt;
    }
    return PictureFormatNamed(std::string_view(extension).substr(1));
}

std::vector<std::uint8_t> EncodePicture(const Bitmap& picture, PictureFormat format) {
    return format == PictureFormat::Bmp ? EncodeBmp(picture) : EncodePng(picture);
}

void WritePicture(const Bitmap& picture, const std::filesystem::path& file, PictureFormat format) {
    if (format == PictureFormat::Bmp) {
        SaveBmpFile(picture, file);
    } else {
        SavePngFile(picture, file);
    }
}

}  // namespace zorvane
