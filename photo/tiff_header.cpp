// The TIFF header reader takes the size from the first directory and checks that each strip or
// tile of pixel data lies inside the file. The orientation is left at 1: the TIFF decoder turns
// the picture itself.

#include "picture_header_readers.h"
#include "tiff_directory.h"

namespace zorvane::photo {
namespace {

constexpr std::uint16_t kImageWidth = 256;
constexpr std::uint16_t kImageLength = 257;
constexpr std::uint16_t kStripOffsets = 273;
constexpr std::uint16_t kStripByteCounts = 279;
constexpr std::uint16_t kTileOffsets = 324;
constexpr std::uint16_t kTileByteCounts = 325;

}  // namespace

PictureHeader ReadTiffHeader(BoundedBytes file) {
    PictureHeader header;
    header.format = PictureFormat::Tiff;
    const auto end = [&](FileStructure structure) {
        header.structure = structure;
        return header;
    };
    const auto directory = TiffDirectory::ReadFirst(file);
    if (!directory) {
        return end(FileStructure::CutShort);
    }
    header.width = directory->Number(kImageWidth).value_or(0);
    header.height = directory->Number(kImageLength).value_or(0);
    const bool tiled = directory->Numbers(kTileOffsets).has_value();
    const auto offsets = directory->Numbers(tiled ? kTileOffsets : kStripOffsets);
    const auto counts = directory->Numbers(tiled ? kTileByteCounts : kStripByteCounts);
    if (header.width == 0 || header.height == 0 || !offsets || !counts ||
        offsets->size() != counts->size()) {
        return end(FileStructure::Malformed);
    }
    for (std::size_t i = 0; i < offsets->size(); ++i) {
        if (!file.Holds((*offsets)[i], (*counts)[i])) {
            return end(FileStructure::CutShort);
        }
    }
    return end(FileStructure::Whole);
}

}  // namespace zorvane::photo
