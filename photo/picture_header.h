#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace zorvane::photo {

enum class PictureFormat { Jpeg, Png, Bmp, WebP, Tiff };

// How far a file's structure holds together, as far as its header reader follows it.
enum class FileStructure {
    Whole,
    CutShort,   // the file ends before the data its headers lay out
    Malformed,  // a header contradicts itself or the picture has no size
};

// What a picture file says about itself before any pixel is decoded: enough to refuse a picture
// too large to decode and a file cut short, and to turn the picture upright.
struct PictureHeader {
    PictureFormat format = PictureFormat::Jpeg;
    std::uint32_t width = 0;  // as stored, before turning; 0 when the header does not say
    std::uint32_t height = 0;
    // The EXIF orientation left to apply after decoding: 1 when the picture is stored upright or
    // its decoder turns it itself (TIFF's does).
    int orientation = 1;
    FileStructure structure = FileStructure::Whole;
};

// The header of a JPEG, PNG, BMP, WebP or TIFF file; nothing for any other file. Every field is
// read within the bytes given, never past their end.
[[nodiscard]] std::optional<PictureHeader> ReadPictureHeader(std::span<const std::uint8_t> bytes);

}  // namespace zorvane::photo
