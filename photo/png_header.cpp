// The PNG header reader walks the chunks from the signature to IEND, so a file cut short is known
// before decoding, and takes the orientation from an eXIf chunk.

#include "picture_header_readers.h"
#include "tiff_directory.h"

namespace zorvane::photo {
namespace {

constexpr std::uint64_t kSignatureSize = 8;
constexpr std::uint32_t kHeaderDataSize = 13;
constexpr std::uint32_t kLongestChunk = 0x7FFFFFFF;
constexpr std::uint64_t kChunkFrame = 12;  // length, type and CRC around the data

}  // namespace

PictureHeader ReadPngHeader(BoundedBytes file) {
    PictureHeader header;
    header.format = PictureFormat::Png;
    const auto end = [&](FileStructure structure) {
        header.structure = structure;
        return header;
    };
    if (!file.Matches(kSignatureSize + 4, "IHDR")) {
        return end(file.Holds(kSignatureSize, 8) ? FileStructure::Malformed
                                                 : FileStructure::CutShort);
    }
    if (file.Big(kSignatureSize, 4) != kHeaderDataSize) {
        return end(FileStructure::Malformed);
    }
    header.width = file.Big(16, 4).value_or(0);
    header.height = file.Big(20, 4).value_or(0);
    bool sawExif = false;
    std::uint64_t at = kSignatureSize;
    while (true) {
        const auto length = file.Big(at, 4);
        if (!length || !file.Holds(at + 4, 4)) {
            return end(FileStructure::CutShort);
        }
        if (*length > kLongestChunk) {
            return end(FileStructure::Malformed);
        }
        if (!file.Holds(at, kChunkFrame + *length)) {
            return end(FileStructure::CutShort);
        }
        if (file.Matches(at + 4, "IEND")) {
            const bool sized = header.width > 0 && header.height > 0;
            return end(sized ? FileStructure::Whole : FileStructure::Malformed);
        }
        if (file.Matches(at + 4, "eXIf") && !sawExif) {
            sawExif = true;
            header.orientation = ExifOrientation(file.Part(at + 8, *length));
        }
        at += kChunkFrame + *length;
    }
}

}  // namespace zorvane::photo
