#pragma once

#include <QImage>
#include <QString>
#include <memory>
#include <optional>

#include "photo_file.h"

class QMimeData;

namespace zorvane::workbench {

struct PhotoModule;

// Where a photo comes from: a file, or a picture pasted or dropped.
struct PhotoSource {
    QString file;  // the file to read; empty for a picture
    QImage image;  // the picture, when there is no file
    QString name;  // names it on the page and in its messages
};

// The photo that a paste or a drop offers: a local file first, as it keeps the photo as taken
// (its orientation among it), else a picture. Nothing when it offers neither; `pictureName`
// names a picture.
[[nodiscard]] std::optional<PhotoSource> SourceIn(const QMimeData& data,
                                                  const QString& pictureName);

// A photo taken in: the reader's pixels and a picture of them to show, or why there are none.
struct TakenPhoto {
    std::shared_ptr<const photo::Photo> photo;
    QImage picture;   // the photo, made smaller when it is larger than any screen
    QString refusal;  // one sentence, when there is no photo
};

// A picture's pixels as the reader takes them, without a file's checks: for pictures that were
// never a file, such as a camera's.
[[nodiscard]] photo::Photo PhotoOfPicture(const QImage& picture);

// Decodes the source as the reader decodes files, so a pasted picture meets the same checks as
// a photo opened. Slow for large photos: call it on a worker thread.
[[nodiscard]] TakenPhoto TakePhoto(const PhotoModule& module, const PhotoSource& source);

}  // namespace zorvane::workbench
