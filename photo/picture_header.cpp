/*
 * Picks a format's header reader by the signature at the start of the bytes, and gives nothing
 * when none matches.
 */
#include "picture_header.h"

#include "picture_header_readers.h"

namespace zorvane::photo {

std::optional<PictureHeader> ReadPictureHeader(std::span<const std::uint8_t> bytes) {
    const BoundedBytes file(bytes);
    if (file.Matches(0, "\xFF\xD8\xFF")) {
        return ReadJpegHeader(file);
    }
    if (file.Matches(0, "\x89PNG\r\n\x1A\n")) {
        return ReadPngHeader(file);
    }
    if (file.Matches(0, "BM")) {
        return ReadBmpHeader(file);
    }
    if (file.Matches(0, "RIFF") && file.Matches(8, "WEBP")) {
        return ReadWebPHeader(file);
    }
    // The length is given because a string_view made from the bare literal would stop at the zero
    // byte.
    if (file.Matches(0, std::string_view("II*\0", 4)) ||
        file.Matches(0, std::string_view("MM\0*", 4))) {
        return ReadTiffHeader(file);
    }
    return std::nullopt;
}

}  // namespace zorvane::photo
