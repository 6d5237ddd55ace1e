/*
 * Turns the bytes of a bitmap file into a Bitmap. DecodeBmp parses the header, checks it before
 * the colour table and samples are allocated, works out where masks, table and pixels lie, and
 * unpacks the pixels into one 32-bit sample each. Header fields and masks go through ReadLe, which
 * refuses a read past the end, while the table and rows rely on offsets that DecodeBmp has
 * checked. Samples are ordered top row first, and the file's own row order is kept only in the
 * form.
 */
#include "bmp_reader.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

#include "bmp_rle.h"
#include "pixel_samples.h"
#include "platform_error.h"

namespace zorvane {

namespace {

// All size arithmetic below runs in 64 bits on values read from 16- and 32-bit fields, so no sum
// or product of two of them can overflow.

constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::uint32_t kCoreHeaderBytes = 12;
constexpr std::uint32_t kOs2ShortHeaderBytes = 16;
constexpr std::uint32_t kInfoHeaderBytes = 40;
constexpr std::uint32_t kV2HeaderBytes = 52;
constexpr std::uint32_t kV3HeaderBytes = 56;
constexpr std::uint32_t kOs2HeaderBytes = 64;
constexpr std::uint32_t kV4HeaderBytes = 108;
constexpr std::uint32_t kV5HeaderBytes = 124;
constexpr std::uint64_t kMaskBytes = 12;

enum Compression : std::uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3 };

// Width and height are 64-bit so that even the lowest 32-bit height can be negated without
// overflow.
struct Header {
    std::uint32_t size = 0;
    // A core header means colour table entries of three bytes instead of four, and no 16 or 32
    // bits per pixel.
    bool core = false;
    bool os2 = false;
    std::int64_t width = 0;
    // Negative when the file stores its top row first.
    std::int64_t height = 0;
    std::uint32_t planes = 0;
    int bitsPerPixel = 0;
    std::uint32_t compression = kRgb;
    // 0 declares no count, and ReadColourTable then assumes a full table for the depth.
    std::uint32_t coloursUsed = 0;
};

[[noreturn]] void Refuse() {
    throw BitmapNotValid();
}

[[nodiscard]] std::uint32_t ReadLe(std::span<const std::uint8_t> data, std::uint64_t at,
                                   int bytes) {
    // The offset is compared first, so that the subtraction cannot wrap below zero.
    if (at > data.size() || data.size() - at < static_cast<std::uint64_t>(bytes)) {
        Refuse();
    }
    std::uint32_t value = 0;
    // Goes from the highest byte down, so the bytes 28 00 give 0x0028.
    for (int i = bytes - 1; i >= 0; --i) {
        value = (value << 8) | data[static_cast<std::size_t>(at) + static_cast<std::size_t>(i)];
    }
    return value;
}

[[nodiscard]] std::uint32_t U16(std::span<const std::uint8_t> data, std::uint64_t at) {
    return ReadLe(data, at, 2);
}

[[nodiscard]] std::uint32_t U32(std::span<const std::uint8_t> data, std::uint64_t at) {
    return ReadLe(data, at, 4);
}

[[nodiscard]] std::int64_t I32(std::span<const std::uint8_t> data, std::uint64_t at) {
    const std::uint32_t value = U32(data, at);
    // Undoes two's complement in 64 bits: 0xFFFFFFFE becomes 4294967294 - 4294967296 = -2.
    return value > 0x7FFFFFFFU ? static_cast<std::int64_t>(value) - 0x100000000LL : value;
}

[[nodiscard]] bool KnownHeaderSize(std::uint32_t size) {
    switch (size) {
        case kCoreHeaderBytes:
        case kOs2ShortHeaderBytes:
        case kInfoHeaderBytes:
        case kV2HeaderBytes:
        case kV3HeaderBytes:
        case kOs2HeaderBytes:
        case kV4HeaderBytes:
        case kV5HeaderBytes:
            return true;
        default:
            return false;
    }
}

[[nodiscard]] Header ReadHeader(std::span<const std::uint8_t> data) {
    if (U16(data, 0) != 0x4D42U) {  // "BM"
        Refuse();
    }
    Header header;
    header.size = U32(data, kFileHeaderBytes);
    // The whole header must be present, whichever of its fields are used later.
    if (!KnownHeaderSize(header.size) || data.size() < kFileHeaderBytes + header.size) {
        Refuse();
    }
    // Skips the header's own size field, so the width is at byte 18.
    const std::uint64_t at = kFileHeaderBytes + 4;
    if (header.size == kCoreHeaderBytes) {
        header.core = true;
        // Core dimensions are unsigned 16-bit values, so such a picture can't be top-down;
        // compression and colour count keep their defaults of 0.
        header.width = U16(data, at);
        header.height = U16(data, at + 2);
        header.planes = U16(data, at + 4);
        header.bitsPerPixel = static_cast<int>(U16(data, at + 6));
        return header;
    }
    header.os2 = header.size == kOs2ShortHeaderBytes || header.size == kOs2HeaderBytes;
    header.width = I32(data, at);
    header.height = I32(data, at + 4);
    header.planes = U16(data, at + 8);
    header.bitsPerPixel = static_cast<int>(U16(data, at + 10));
    // The short OS/2 header ends here; its missing fields mean 0.
    if (header.size > kOs2ShortHeaderBytes) {
        header.compression = U32(data, at + 12);
        header.coloursUsed = U32(data, at + 28);
    }
    return header;
}

[[nodiscard]] bool DepthAllowed(const Header& header) {
    switch (header.bitsPerPixel) {
        case 1:
        case 4:
        case 8:
        case 24:
            return true;
        case 16:
        case 32:
            return !header.core;
        default:
            return false;
    }
}

// Compression codes 3 and above mean other things in OS/2 files (Huffman, RLE24) and in
// Windows files (JPEG, PNG, alpha bit fields); none of those is read.
[[nodiscard]] bool CompressionAllowed(const Header& header) {
    switch (header.compression) {
        case kRgb:
            return true;
        case kRle8:
            // DecodeRle produces bottom-up pictures only, so a negative height is refused here.
            return header.bitsPerPixel == 8 && header.height > 0;
        case kRle4:
            return header.bitsPerPixel == 4 && header.height > 0;
        case kBitFields:
            return !header.os2 && (header.bitsPerPixel == 16 || header.bitsPerPixel == 32);
        default:
            return false;
    }
}

// Once this passes, width and row count fit an int and the sample count is bounded. The product
// can't overflow, as both factors stay below 2^31; a height of -2^31 gives 2^31 rows and is
// refused by the limit before it.
void CheckHeader(const Header& header) {
    const std::int64_t rows = header.height < 0 ? -header.height : header.height;
    if (header.planes != 1 || !DepthAllowed(header) || !CompressionAllowed(header) ||
        header.width <= 0 || rows <= 0 || rows > std::numeric_limits<std::int32_t>::max() ||
        static_cast<std::uint64_t>(header.width) * static_cast<std::uint64_t>(rows) >
            kMaxBmpPixels) {
        Refuse();
    }
}

[[nodiscard]] std::vector<TColor> ReadColourTable(std::span<const std::uint8_t> data,
                                                  const Header& header, std::uint64_t tableStart,
                                                  std::uint64_t pixelStart) {
    // Needs tableStart <= pixelStart <= data.size(), which the caller has checked: the subtraction
    // relies on the first half, the unchecked indexing below on the second.
    const std::uint64_t entryBytes = header.core ? 3 : 4;
    const std::uint64_t room = (pixelStart - tableStart) / entryBytes;
    // A declared table that runs into the pixels is a broken header; an implied full table
    // is cut to what fits, as short tables of older writers only show in the pixel offset.
    if (header.coloursUsed > room) {
        Refuse();
    }
    const std::uint64_t full = std::uint64_t{1} << header.bitsPerPixel;
    const std::uint64_t implied = header.coloursUsed == 0 ? full : header.coloursUsed;
    // With an 8-bit picture, no declared count, the table at 54 and the pixels at 70, room is 16 /
    // 4 = 4, so 4 entries are read instead of 256. Declared entries beyond what the depth can
    // index are ignored.
    const std::uint64_t count = std::min({implied, full, room});
    std::vector<TColor> table;
    table.reserve(static_cast<std::size_t>(count));
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::uint64_t at = tableStart + i * entryBytes;
        const std::uint32_t blue = data[static_cast<std::size_t>(at)];
        const std::uint32_t green = data[static_cast<std::size_t>(at + 1)];
        const std::uint32_t red = data[static_cast<std::size_t>(at + 2)];
        // The file holds blue, green, red; a TColor has red in its lowest byte.
        table.push_back(red | (green << 8) | (blue << 16));
    }
    return table;
}

[[nodiscard]] std::uint32_t RowSample(const std::vector<std::uint8_t>& row, int bitsPerPixel,
                                      std::size_t x) {
    switch (bitsPerPixel) {
        case 1:
            // The leftmost pixel is the highest bit: x = 10 reads row[1] shifted right by 5.
            return (row[x / 8] >> (7 - x % 8)) & 1U;
        case 4:
            return x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2] & 0x0FU;
        case 8:
            return row[x];
        case 16:
            // Samples of 16 and 32 bits keep the raw file word, since the form's masks give it
            // meaning later.
            return row[2 * x] | (std::uint32_t{row[2 * x + 1]} << 8);
        case 24:
            // Reordered to red in the lowest byte, because SampleColour returns a 24-bit sample
            // unchanged as the colour.
            return row[3 * x + 2] | (std::uint32_t{row[3 * x + 1]} << 8) |
                   (std::uint32_t{row[3 * x]} << 16);
        default:
            return row[4 * x] | (std::uint32_t{row[4 * x + 1]} << 8) |
                   (std::uint32_t{row[4 * x + 2]} << 16) | (std::uint32_t{row[4 * x + 3]} << 24);
    }
}

// Rows are read through a zero-filled buffer, so a row cut short by the end of the data keeps
// the pixels it has and the rest come out as sample 0.
[[nodiscard]] std::vector<std::uint32_t> DecodeRows(std::span<const std::uint8_t> pixels,
                                                    int bitsPerPixel, int width, int height,
                                                    RowOrder order) {
    const auto columns = static_cast<std::size_t>(width);
    // Rows are padded to whole 32-bit words: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 = 3
    // words, so 12 bytes.
    const std::size_t stride = (columns * static_cast<std::size_t>(bitsPerPixel) + 31) / 32 * 4;
    std::vector<std::uint32_t> samples(columns * static_cast<std::size_t>(height), 0);
    std::vector<std::uint8_t> row(stride);
    for (std::size_t r = 0; r < static_cast<std::size_t>(height); ++r) {
        const std::size_t start = r * stride;
        if (start >= pixels.size()) {
            break;
        }
        const std::size_t present = std::min(stride, pixels.size() - start);
        // The buffer is reused, so without this a shortened row would end in pixels of the row
        // before it.
        std::fill(row.begin(), row.end(), std::uint8_t{0});
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(start), present, row.begin());
        // In a bottom-up file of 3 rows, the first one read lands in row 2.
        const std::size_t y =
            order == RowOrder::TopDown ? r : static_cast<std::size_t>(height) - 1 - r;
        for (std::size_t x = 0; x < columns; ++x) {
            samples[y * columns + x] = RowSample(row, bitsPerPixel, x);
        }
    }
    return samples;
}

}  // namespace

Bitmap DecodeBmp(std::span<const std::uint8_t> data) {
    const Header header = ReadHeader(data);
    CheckHeader(header);
    // The file header stores the offset of the pixels at byte 10.
    const std::uint64_t pixelStart = U32(data, 10);

    BitmapForm form;
    form.bitsPerPixel = header.bitsPerPixel;
    form.rowOrder = header.height < 0 ? RowOrder::TopDown : RowOrder::BottomUp;
    std::uint64_t tableStart = kFileHeaderBytes + header.size;
    if (header.compression == kBitFields) {
        // A 40-byte header is followed by the three masks; the longer ones hold them.
        const std::uint64_t masksAt = kFileHeaderBytes + kInfoHeaderBytes;
        form.bitFields = true;
        form.redMask = U32(data, masksAt);
        form.greenMask = U32(data, masksAt + 4);
        form.blueMask = U32(data, masksAt + 8);
        // After a 40-byte header the masks move the table start from 54 to 66. With longer headers
        // the masks lie inside the header size, which is already counted.
        if (header.size == kInfoHeaderBytes) {
            tableStart += kMaskBytes;
        }
        // Refuses masks with gaps or with bits above the depth, which the channel scaling can't
        // handle.
        if (!IsValidForm(form)) {
            Refuse();
        }
    }
    // Guards the subtraction in ReadColourTable and the subspan below. An offset equal to the data
    // size passes and gives a picture of sample 0 throughout.
    if (pixelStart < tableStart || pixelStart > data.size()) {
        Refuse();
    }
    // At other depths the colour count is not looked at, and bytes between header and pixels are
    // skipped.
    if (IsPaletteDepth(header.bitsPerPixel)) {
        form.colourTable = ReadColourTable(data, header, tableStart, pixelStart);
    }

    const int width = static_cast<int>(header.width);
    const int height = static_cast<int>(header.height < 0 ? -header.height : header.height);
    const auto pixels = data.subspan(static_cast<std::size_t>(pixelStart));
    std::vector<std::uint32_t> samples =
        header.compression == kRle8 || header.compression == kRle4
            ? DecodeRle(pixels, header.bitsPerPixel, width, height)
            : DecodeRows(pixels, header.bitsPerPixel, width, height, form.rowOrder);
    return Bitmap(width, height, std::move(form), std::move(samples));
}

}  // namespace zorvane
