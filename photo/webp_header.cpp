// The WebP header reader takes the size from the first chunk (lossy VP8, lossless VP8L, or the
// extended VP8X canvas), walks the chunks inside the RIFF container so that a file cut short is
// known before decoding, and takes the orientation from an EXIF chunk, which the decoder leaves
// alone.

#include "picture_header_readers.h"
#include "tiff_directory.h"

namespace zorvane::photo {
namespace {

constexpr std::uint64_t kFirstChunk = 12;
constexpr std::uint64_t kChunkHeader = 8;
constexpr std::uint32_t kFourteenBits = 0x3FFF;
constexpr std::uint8_t kLosslessSignature = 0x2F;

// Sets the size from the first chunk; false when it does not hold one.
[[nodiscard]] bool ReadSize(BoundedBytes file, PictureHeader& header) {
    const std::uint64_t data = kFirstChunk + kChunkHeader;
    if (file.Matches(kFirstChunk, "VP8 ")) {
        if (!file.Matches(data + 3, "\x9D\x01\x2A")) {
            return false;
        }
        header.width = file.Little(data + 6, 2).value_or(0) & kFourteenBits;
        header.height = file.Little(data + 8, 2).value_or(0) & kFourteenBits;
    } else if (file.Matches(kFirstChunk, "VP8L")) {
        const auto packed = file.Little(data + 1, 4);
        if (file.Big(data, 1) != kLosslessSignature || !packed) {
            return false;
        }
        header.width = (*packed & kFourteenBits) + 1;
        header.height = ((*packed >> 14) & kFourteenBits) + 1;
    } else if (file.Matches(kFirstChunk, "VP8X")) {
        const auto width = file.Little(data + 4, 3);
        const auto height = file.Little(data + 7, 3);
        if (!width || !height) {
            return false;
        }
        header.width = *width + 1;
        header.height = *height + 1;
    } else {
        return false;
    }
    return header.width > 0 && header.height > 0;
}

}  // namespace

PictureHeader ReadWebPHeader(BoundedBytes file) {
    PictureHeader header;
    header.format = PictureFormat::WebP;
    const auto end = [&](FileStructure structure) {
        header.structure = structure;
        return header;
    };
    const auto riffSize = file.Little(4, 4);
    const bool sized = ReadSize(file, header);
    if (!riffSize || !file.Holds(kChunkHeader, *riffSize)) {
        return end(FileStructure::CutShort);
    }
    if (!sized) {
        return end(FileStructure::Malformed);
    }
    const std::uint64_t riffEnd = kChunkHeader + *riffSize;
    bool sawExif = false;
    for (std::uint64_t at = kFirstChunk; at < riffEnd;) {
        const auto size = file.Little(at + 4, 4);
        if (!size || at + kChunkHeader + *size > riffEnd) {
            return end(FileStructure::CutShort);
        }
        if (file.Matches(at, "EXIF") && !sawExif) {
            sawExif = true;
            BoundedBytes exif = file.Part(at + kChunkHeader, *size);
            // Some writers keep the "Exif" prefix of a JPEG's APP1 segment.
            if (exif.Matches(0, std::string_view("Exif\0\0", 6))) {
                exif = exif.Part(6, exif.Size() - 6);
            }
            header.orientation = ExifOrientation(exif);
        }
        // Chunks are padded to an even size.
        at += kChunkHeader + *size + (*size & 1);
    }
    return end(FileStructure::Whole);
}

}  // namespace zorvane::photo
