#include "png_file.h"

#include <QFile>
#include <QSaveFile>

#include "bitmap_image.h"
#include "platform_error.h"

namespace zorvane {

void SavePngFile(const Bitmap& bitmap, const std::filesystem::path& target) {
    // QSaveFile writes to a temporary file in the target's folder and renames it on commit; one
    // that is not committed is removed.
    QSaveFile file(QFile::decodeName(target.c_str()));
    if (!file.open(QIODevice::WriteOnly) || !ToQImage(bitmap).save(&file, "PNG") ||
        !file.commit()) {
        throw CannotCreateFile(target.string());
    }
}

}  // namespace zorvane
