/*
 * Turns a field-by-field description of a bitmap into file bytes, and reads or overwrites
 * little-endian fields in finished bytes. Build collects the info header, masks and colour table
 * in one buffer first, because its length gives the default pixel offset that the file header in
 * front must state. The field values are written unchecked, so contradictory ones reach the reader
 * under test.
 */
#include "bmp_builder.h"

#include <algorithm>

namespace zorvane::test {

namespace {

// Drops the bits above the low 16, so a width of -2 cast to unsigned becomes FE FF.
void PutU16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}

}  // namespace

std::vector<std::uint8_t> BmpBuilder::Build() const {
    std::vector<std::uint8_t> header;
    PutU32(header, headerSize);
    // The 12-byte form has 16-bit sizes and ends with the depth: 4 + 2 + 2 + 2 + 2 bytes.
    if (headerSize == 12) {
        PutU16(header, static_cast<std::uint32_t>(width));
        PutU16(header, static_cast<std::uint32_t>(height));
        PutU16(header, planes);
        PutU16(header, bitsPerPixel);
    } else {
        PutU32(header, static_cast<std::uint32_t>(width));
        PutU32(header, static_cast<std::uint32_t>(height));
        PutU16(header, planes);
        PutU16(header, bitsPerPixel);
        PutU32(header, compression);
        PutU32(header, 0);  // image size
        PutU32(header, 0);  // pixels per metre
        PutU32(header, 0);
        PutU32(header, coloursUsed);
        PutU32(header, 0);  // important colours
        if (headerSize > 40) {
            for (std::uint32_t mask : masks) {
                PutU32(header, mask);
            }
        }
    }
    // Cuts or pads to the stated size: 16 keeps the fields up to the depth, 124 gets zeros after
    // the masks.
    header.resize(headerSize, 0);
    // These masks lie outside the header, so they must follow the resize, which would cut them
    // off.
    if (headerSize == 40) {
        for (std::uint32_t mask : masks) {
            PutU32(header, mask);
        }
    }
    for (TColor colour : colourTable) {
        // TColor holds blue in its high byte, so 0x102030 is stored as 10 20 30.
        header.push_back(static_cast<std::uint8_t>((colour >> 16) & 0xFF));
        header.push_back(static_cast<std::uint8_t>((colour >> 8) & 0xFF));
        header.push_back(static_cast<std::uint8_t>(colour & 0xFF));
        if (headerSize != 12) {
            header.push_back(0);
        }
    }

    const auto defaultOffset = static_cast<std::uint32_t>(14 + header.size());
    const std::uint32_t offset = pixelOffset.value_or(defaultOffset);
    std::vector<std::uint8_t> file{'B', 'M'};
    // An offset inside the headers does not move the pixels, so the size counts from the larger
    // value.
    PutU32(file, static_cast<std::uint32_t>(std::max<std::size_t>(offset, defaultOffset) +
                                            pixels.size()));
    PutU32(file, 0);
    PutU32(file, offset);
    file.insert(file.end(), header.begin(), header.end());
    // Zeros fill a gap before the pixels; a smaller offset changes only the field.
    if (offset > file.size()) {
        file.resize(offset, 0);
    }
    file.insert(file.end(), pixels.begin(), pixels.end());
    return file;
}

std::uint32_t ReadU32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(ReadU16(bytes, at)) |
           (static_cast<std::uint32_t>(ReadU16(bytes, at + 2)) << 16);
}

std::uint16_t ReadU16(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes.at(at) | (bytes.at(at + 1) << 8));
}

// Overwrites four existing bytes; at() throws std::out_of_range instead of growing the vector.
void PatchU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    PatchU16(bytes, at, static_cast<std::uint16_t>(value & 0xFFFF));
    PatchU16(bytes, at + 2, static_cast<std::uint16_t>(value >> 16));
}

void PatchU16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t value) {
    bytes.at(at) = static_cast<std::uint8_t>(value & 0xFF);
    bytes.at(at + 1) = static_cast<std::uint8_t>(value >> 8);
}

}  // namespace zorvane::test
