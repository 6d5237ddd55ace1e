#pragma once

#include <QByteArray>
#include <QImage>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "bitmap.h"
#include "colour_types.h"

namespace zorvane::test {

// Qt's own BMP reader, an implementation independent of ours, as the judge of pixels.
[[nodiscard]] inline QImage QtDecode(std::span<const std::uint8_t> bytes) {
    const QByteArray data(reinterpret_cast<const char*>(bytes.data()),
                          static_cast<qsizetype>(bytes.size()));
    return QImage::fromData(data, "BMP").convertToFormat(QImage::Format_RGB32);
}

// The largest difference of one channel between our colour and Qt's.
[[nodiscard]] inline int ChannelDistance(TColor ours, QRgb theirs) {
    const int red = std::abs(static_cast<int>(ours & 0xFF) - qRed(theirs));
    const int green = std::abs(static_cast<int>((ours >> 8) & 0xFF) - qGreen(theirs));
    const int blue = std::abs(static_cast<int>((ours >> 16) & 0xFF) - qBlue(theirs));
    return std::max({red, green, blue});
}

// The largest channel difference over the whole picture; -1 when the sizes differ.
[[nodiscard]] inline int LargestDistance(const Bitmap& ours, const QImage& theirs) {
    if (theirs.width() != ours.Width() || theirs.height() != ours.Height()) {
        return -1;
    }
    int largest = 0;
    for (int y = 0; y < ours.Height(); ++y) {
        for (int x = 0; x < ours.Width(); ++x) {
            largest = std::max(largest, ChannelDistance(ours.Pixel(x, y), theirs.pixel(x, y)));
        }
    }
    return largest;
}

}  // namespace zorvane::test
