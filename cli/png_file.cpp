/*
 * Encodes a picture as PNG in memory and passes the finished bytes to SaveFileBytes, so a failed
 * encoding is noticed before the target is touched.
 */
#include "png_file.h"

#include <QBuffer>
#include <QByteArray>

#include "bitmap_image.h"
#include "file_save.h"
#include "platform_error.h"

namespace zorvane {

std::vector<std::uint8_t> EncodePng(const Bitmap& bitmap) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !ToQImage(bitmap).save(&buffer, "PNG")) {
        return {};
    }
    return {bytes.begin(), bytes.end()};
}

void SavePngFile(const Bitmap& bitmap, const std::filesystem::path& target) {
    const std::vector<std::uint8_t> bytes = EncodePng(bitmap);
    // A PNG file has at least its signature, so no bytes means that encoding failed.
    if (bytes.empty()) {
        throw CannotCreateFile(target.string());
    }
    SaveFileBytes(bytes, target);
}

}  // namespace zorvane
