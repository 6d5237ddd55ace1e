/*
 * Turns what a paste, a drop or a chosen file offers into a decoded photo and a picture of it to
 * show. SourceIn picks the source and TakePhoto decodes it, from the file or from a BMP made in
 * memory, and both ways end in the same kind of result. PhotoOfPicture skips the decoding and
 * copies pixels straight across. The functions share no state.
 */
#include "photo_intake.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QPainter>
#include <QUrl>
#include <algorithm>
#include <span>

#include "library_text.h"
#include "photo_module.h"

namespace zorvane::workbench {

namespace {

// The longest side of the picture shown: beyond any screen's, so the photo is never blurred,
// and small enough to scale at every paint.
constexpr int kLongestShownSide = 2560;

[[nodiscard]] QImage PictureOf(const photo::Photo& photo) {
    // Wraps the photo's pixels without copying them, so both returns below must give a picture
    // with pixels of its own. The row length is passed because QImage otherwise expects rows
    // padded to four bytes: 5 pixels take 15 bytes here, not 16.
    const QImage view(photo.pixels.data(), photo.width, photo.height,
                      static_cast<qsizetype>(photo.width) * 3, QImage::Format_BGR888);
    if (std::max(photo.width, photo.height) <= kLongestShownSide) {
        return view.copy();
    }
    return view.scaled(kLongestShownSide, kLongestShownSide, Qt::KeepAspectRatio,
                       Qt::SmoothTransformation);
}

// A picture as the bytes of a BMP file: the reader decodes those as it decodes a file. What is
// transparent shows as on white paper.
[[nodiscard]] QByteArray BmpBytes(const QImage& image) {
    QImage opaque(image.size(), QImage::Format_RGB888);
    opaque.fill(Qt::white);
    {
        // The painter must end before the picture is saved, hence the block.
        QPainter painter(&opaque);
        painter.drawImage(0, 0, image);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    opaque.save(&buffer, "BMP");
    return bytes;
}

}  // namespace

std::optional<PhotoSource> SourceIn(const QMimeData& data, const QString& pictureName) {
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile()) {
            const QString file = url.toLocalFile();
            // The first local file wins: other addresses before it are passed over, and later
            // files are ignored.
            return PhotoSource{file, {}, QFileInfo(file).fileName()};
        }
    }
    if (data.hasImage()) {
        const auto image = qvariant_cast<QImage>(data.imageData());
        if (!image.isNull()) {
            return PhotoSource{{}, image, pictureName};
        }
    }
    return std::nullopt;
}

photo::Photo PhotoOfPicture(const QImage& picture) {
    const QImage pixels = picture.convertToFormat(QImage::Format_BGR888);
    photo::Photo photo;
    photo.width = pixels.width();
    photo.height = pixels.height();
    const auto rowBytes = static_cast<std::size_t>(photo.width) * 3;
    photo.pixels.resize(rowBytes * static_cast<std::size_t>(photo.height));
    // Copies row by row, since QImage pads its rows while the photo's lie end to end. A null
    // picture gives a photo of 0 by 0.
    for (int y = 0; y < photo.height; ++y) {
        std::copy_n(pixels.constScanLine(y), rowBytes,
                    photo.pixels.begin() + static_cast<std::ptrdiff_t>(rowBytes * y));
    }
    return photo;
}

TakenPhoto TakePhoto(const PhotoModule& module, const PhotoSource& source) {
    photo::PhotoLoad load;
    if (!source.file.isEmpty()) {
        load = module.loadPhoto(QFile::encodeName(source.file).toStdString());
    } else {
        const QByteArray bytes = BmpBytes(source.image);
        load =
            module.decodePhoto(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                         static_cast<std::size_t>(bytes.size())),
                               source.name.toStdString());
    }
    if (!load.photo) {
        return {nullptr, {}, LibraryText(load.message)};
    }
    auto photo = std::make_shared<const photo::Photo>(std::move(*load.photo));
    // Made while `photo` still holds the pixels: the next line moves it away.
    QImage picture = PictureOf(*photo);
    return {std::move(photo), std::move(picture), {}};
}

}  // namespace zorvane::workbench
