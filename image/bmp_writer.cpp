#include "bmp_writer.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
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

// The colour 0x00BBGGRR goes out as blue, green, red.
[[nodiscard]] std::uint32_t BlueGreenRed(std::uint32_t colour) {
    return __builtin_bswap32(colour) >> 8;
}

// The file's byte order is the machine's own on every platform this program builds for, so
// words are copied out as they are.
static_assert(std::endian::native == std::endian::little);

// 24-bit samples as three bytes each. Four pixels fill three whole little-endian words, written
// at once: the picture's rows are the bulk of every batch's work.
void WriteColours(std::span<const std::uint32_t> row, std::uint8_t* out) {
    std::size_t x = 0;
    for (; x + 4 <= row.size(); x += 4, out += 12) {
        const std::uint32_t p0 = BlueGreenRed(row[x]);
        const std::uint32_t p1 = BlueGreenRed(row[x + 1]);
        const std::uint32_t p2 = BlueGreenRed(row[x + 2]);
        const std::uint32_t p3 = BlueGreenRed(row[x + 3]);
        const std::array<std::uint32_t, 3> words{p0 | p1 << 24, p1 >> 8 | p2 << 16,
                                                 p2 >> 16 | p3 << 8};
        std::memcpy(out, words.data(), sizeof words);
    }
    for (; x < row.size(); ++x) {
        const std::uint32_t pixel = BlueGreenRed(row[x]);
        *out++ = static_cast<std::uint8_t>(pixel);
        *out++ = static_cast<std::uint8_t>(pixel >> 8);
        *out++ = static_cast<std::uint8_t>(pixel >> 16);
    }
}

// One row of samples as the file holds it, padded with zeros to `stride` bytes.
void WriteRow(ByteSink& sink, std::span<const std::uint32_t> row, int depth, std::size_t stride) {
    std::uint8_t* out = sink.Grow(stride);  // zeroed, so the padding needs no writing
    switch (depth) {
        case 8:
            for (const std::uint32_t sample : row) {
                *out++ = static_cast<std::uint8_t>(sample);
            }
            break;
        case 16:
            for (const std::uint32_t sample : row) {
                *out++ = static_cast<std::uint8_t>(sample);
                *out++ = static_cast<std::uint8_t>(sample >> 8);
            }
            break;
        case 24:
            WriteColours(row, out);
            break;
        case 32:
            for (const std::uint32_t sample : row) {
                *out++ = static_cast<std::uint8_t>(sample);
                *out++ = static_cast<std::uint8_t>(sample >> 8);
                *out++ = static_cast<std::uint8_t>(sample >> 16);
                *out++ = static_cast<std::uint8_t>(sample >> 24);
            }
            break;
        default: {  // 1, 4: several samples to a byte, the first in the highest bits
            const auto perByte = static_cast<std::size_t>(8 / depth);
            for (std::size_t x = 0; x < row.size(); ++x) {
                const int shift = 8 - depth * static_cast<int>(x % perByte + 1);
                out[x / perByte] |= static_cast<std::uint8_t>(row[x] << shift);
            }
            break;
        }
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
