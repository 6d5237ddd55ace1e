#include "bmp_writer.h"

#include <cstddef>
#include <limits>
#include <span>
#include <utility>

#include "byte_sink.h"
#include "pixel_samples.h"
#include "platform_error.h"

namespace zorvane {

namespace {

constexpr std::uint32_t kFileHeaderBytes = 14;
constexpr std::uint32_t kInfoHeaderBytes = 40;
constexpr std::uint32_t kMaskBytes = 12;
constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kBitFields = 3;

void WriteRow(ByteSink& sink, std::span<const std::uint32_t> row, int depth, std::size_t stride) {
    std::size_t written = 0;
    if (depth < 8) {
        const auto perByte = static_cast<std::size_t>(8 / depth);
        for (std::size_t x = 0; x < row.size(); x += perByte) {
            std::uint32_t byte = 0;
            for (std::size_t i = 0; i < perByte; ++i) {
                const std::uint32_t sample = x + i < row.size() ? row[x + i] : 0;
                byte |= sample << (8 - depth * static_cast<int>(i + 1));
            }
            sink.U8(byte);
            ++written;
        }
    } else {
        for (const std::uint32_t sample : row) {
            switch (depth) {
                case 8:
                    sink.U8(sample);
                    break;
                case 16:
                    sink.U16(sample);
                    break;
                case 24:  // the colour 0x00BBGGRR goes out as blue, green, red
                    sink.U8(sample >> 16);
                    sink.U8(sample >> 8);
                    sink.U8(sample);
                    break;
                default:
                    sink.U32(sample);
                    break;
            }
            written += static_cast<std::size_t>(depth / 8);
        }
    }
    for (; written < stride; ++written) {
        sink.U8(0);
    }
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp(const Bitmap& bitmap) {
    if (bitmap.Empty()) {
        return {};
    }
    const BitmapForm& form = bitmap.Form();
    const auto width = static_cast<std::uint64_t>(bitmap.Width());
    const auto height = static_cast<std::uint64_t>(bitmap.Height());
    const std::uint64_t stride =
        (width * static_cast<std::uint64_t>(form.bitsPerPixel) + 31) / 32 * 4;
    const std::uint64_t imageBytes = stride * height;
    const std::uint64_t masks = form.bitFields ? kMaskBytes : 0;
    const std::uint64_t tableEntries =
        IsPaletteDepth(form.bitsPerPixel) ? form.colourTable.size() : 0;
    const std::uint64_t pixelStart = kFileHeaderBytes + kInfoHeaderBytes + masks + tableEntries * 4;
    const std::uint64_t fileBytes = pixelStart + imageBytes;
    if (fileBytes > std::numeric_limits<std::uint32_t>::max()) {
        throw BitmapNotValid();
    }

    ByteSink sink(static_cast<std::size_t>(fileBytes));
    sink.U8('B');
    sink.U8('M');
    sink.U32(static_cast<std::uint32_t>(fileBytes));
    sink.U32(0);
    sink.U32(static_cast<std::uint32_t>(pixelStart));

    const auto signedHeight = static_cast<std::int32_t>(bitmap.Height());
    sink.U32(kInfoHeaderBytes);
    sink.U32(static_cast<std::uint32_t>(bitmap.Width()));
    sink.U32(static_cast<std::uint32_t>(form.rowOrder == RowOrder::TopDown ? -signedHeight
                                                                           : signedHeight));
    sink.U16(1);
    sink.U16(static_cast<std::uint32_t>(form.bitsPerPixel));
    sink.U32(form.bitFields ? kBitFields : kRgb);
    sink.U32(static_cast<std::uint32_t>(imageBytes));
    sink.U32(0);  // pixels per metre, horizontal and vertical: not known
    sink.U32(0);
    // The count is written even for a full table; 0 stands for an empty one, which a reader then
    // cuts to the nothing that lies before the pixels.
    sink.U32(static_cast<std::uint32_t>(tableEntries));
    sink.U32(0);

    if (form.bitFields) {
        sink.U32(form.redMask);
        sink.U32(form.greenMask);
        sink.U32(form.blueMask);
    }
    for (std::uint64_t i = 0; i < tableEntries; ++i) {
        const TColor colour = form.colourTable[static_cast<std::size_t>(i)];
        sink.U8(colour >> 16);
        sink.U8(colour >> 8);
        sink.U8(colour);
        sink.U8(0);
    }
    const std::span<const std::uint32_t> samples = bitmap.Samples();
    const auto columns = static_cast<std::size_t>(width);
    for (std::size_t r = 0; r < height; ++r) {
        const std::size_t y = form.rowOrder == RowOrder::TopDown ? r : height - 1 - r;
        WriteRow(sink, samples.subspan(y * columns, columns), form.bitsPerPixel,
                 static_cast<std::size_t>(stride));
    }
    return sink.Take();
}

}  // namespace zorvane
