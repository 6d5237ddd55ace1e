/*
 * Builds the whole bitmap in memory, headers first and then rounded pixels, and hands it to the
 * file stream in a single write, so the sizes in the headers must match the bytes appended after
 * them.
 */
#include "bmp24_writer.h"

#include <fstream>
#include <stdexcept>

namespace zorvane::templates {

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::int32_t kPixelsPerMetre = 2835;  // 72 dots per inch

// Low byte first, as the format requires on any host: 2835 (0x0B13) goes out as 13 0B.
void PutU16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFFU));
    out.push_back(static_cast<std::uint8_t>((value >> 8U) & 0xFFU));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    PutU16(out, value & 0xFFFFU);
    PutU16(out, value >> 16U);
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp24(const Raster& picture) {
    const auto width = static_cast<std::uint32_t>(picture.Width());
    const auto height = static_cast<std::uint32_t>(picture.Height());
    // Rounds a row up to a multiple of four bytes: 14 pixels take 42 bytes, 45 & ~3 gives 44, so
    // two padding bytes follow.
    const std::uint32_t stride = (width * 3U + 3U) & ~3U;
    const std::uint32_t imageSize = stride * height;
    const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize;

    std::vector<std::uint8_t> out;
    out.reserve(offset + imageSize);
    out.push_back('B');
    out.push_back('M');
    // The size of the whole file: for a 14 by 46 picture, 54 + 44 * 46 = 2078 bytes.
    PutU32(out, offset + imageSize);
    PutU32(out, 0);  // two reserved words
    PutU32(out, offset);

    PutU32(out, kInfoHeaderSize);
    PutU32(out, width);
    PutU32(out, height);  // positive height: bottom-up rows
    PutU16(out, 1);       // planes
    PutU16(out, 24);      // bits per pixel
    PutU32(out, 0);       // BI_RGB, no compression
    PutU32(out, imageSize);
    PutU32(out, static_cast<std::uint32_t>(kPixelsPerMetre));
    PutU32(out, static_cast<std::uint32_t>(kPixelsPerMetre));
    PutU32(out, 0);  // colours used
    PutU32(out, 0);  // important colours

    for (int y = picture.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const Rgb colour = picture.At(x, y);
            out.push_back(ToByte(colour.b));
            out.push_back(ToByte(colour.g));
            out.push_back(ToByte(colour.r));
        }
        for (std::uint32_t pad = width * 3U; pad < stride; ++pad) {
            out.push_back(0);
        }
    }
    return out;
}

void WriteBmp24(const std::filesystem::path& file, const Raster& picture) {
    const std::vector<std::uint8_t> bytes = EncodeBmp24(picture);
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(reinterpret_cast<const char*>(bytes.data()),
                 static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so late write errors reach the check below, which also covers a
    // failed open because stream errors stay set.
    stream.close();
    if (!stream) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace zorvane::templates
