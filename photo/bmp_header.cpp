// The BMP header reader takes the size from the core (OS/2) or the Windows information header and,
// for uncompressed pixels, checks that every row lies inside the file.

#include <cstdlib>

#include "picture_header_readers.h"

namespace zorvane::photo {
namespace {

constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint64_t kInfoHeaderAt = 14;
constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kBitFields = 3;
constexpr std::uint32_t kAlphaBitFields = 6;

// The bytes of one row of uncompressed pixels: padded to whole 32-bit words.
[[nodiscard]] std::uint64_t RowBytes(std::uint64_t width, std::uint64_t bitsPerPixel) {
    return (width * bitsPerPixel + 31) / 32 * 4;
}

}  // namespace

PictureHeader ReadBmpHeader(BoundedBytes file) {
    PictureHeader header;
    header.format = PictureFormat::Bmp;
    const auto end = [&](FileStructure structure) {
        header.structure = structure;
        return header;
    };
    const auto pixelsAt = file.Little(10, 4);
    const auto infoSize = file.Little(kInfoHeaderAt, 4);
    if (!pixelsAt || !infoSize || !file.Holds(kInfoHeaderAt, *infoSize)) {
        return end(FileStructure::CutShort);
    }
    std::uint64_t bitsPerPixel = 0;
    std::uint32_t compression = kUncompressed;
    if (*infoSize == kCoreHeaderSize) {
        header.width = *file.Little(18, 2);
        header.height = *file.Little(20, 2);
        bitsPerPixel = *file.Little(24, 2);
    } else if (*infoSize >= kInfoHeaderSize) {
        const auto width = static_cast<std::int32_t>(*file.Little(18, 4));
        // A negative height stores the rows top down.
        const auto height =
            static_cast<std::int64_t>(static_cast<std::int32_t>(*file.Little(22, 4)));
        if (width <= 0) {
            return end(FileStructure::Malformed);
        }
        header.width = static_cast<std::uint32_t>(width);
        header.height = static_cast<std::uint32_t>(std::llabs(height));
        bitsPerPixel = *file.Little(28, 2);
        compression = *file.Little(30, 4);
    } else {
        return end(FileStructure::Malformed);
    }
    if (header.width == 0 || header.height == 0 || bitsPerPixel == 0) {
        return end(FileStructure::Malformed);
    }
    const bool uncompressed =
        compression == kUncompressed || compression == kBitFields || compression == kAlphaBitFields;
    if (uncompressed) {
        const std::uint64_t rowBytes = RowBytes(header.width, bitsPerPixel);
        if (header.height > file.Size() / rowBytes ||
            !file.Holds(*pixelsAt, rowBytes * header.height)) {
            return end(FileStructure::CutShort);
        }
    }
    return end(FileStructure::Whole);
}

}  // namespace zorvane::photo
