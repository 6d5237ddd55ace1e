#include "bitmap_image.h"

#include "pixel_samples.h"

namespace zorvane {

QImage ToQImage(const Bitmap& bitmap) {
    QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_RGB32);
    const BitmapForm& form = bitmap.Form();
    // Samples run row by row from the top, as the image's lines do.
    auto sample = bitmap.Samples().begin();
    for (int y = 0; y < bitmap.Height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < bitmap.Width(); ++x) {
            const TColor colour = SampleColour(form, *sample++);
            line[x] = qRgb(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                           static_cast<int>((colour >> 16) & 0xFF));
        }
    }
    return image;
}

}  // namespace zorvane
