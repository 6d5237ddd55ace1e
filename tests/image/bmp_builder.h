#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "colour_types.h"

namespace zorvane::test {

// Lays out a bitmap file field by field, so that tests can state exactly the bytes a reader
// meets, broken ones included. Pixel bytes are given as they lie in the file.
struct BmpBuilder {
    std::uint32_t headerSize = 40;
    std::int32_t width = 1;
    std::int32_t height = 1;
    std::uint16_t planes = 1;
    std::uint16_t bitsPerPixel = 24;
    std::uint32_t compression = 0;
    std::uint32_t coloursUsed = 0;
    // Written right after a 40-byte header, inside the longer ones (from byte 40 of the header).
    std::vector<std::uint32_t> masks;
    // Entries of four bytes, or three after a 12-byte header.
    std::vector<TColor> colourTable;
    std::vector<std::uint8_t> pixels;
    // Where the pixels begin; by default right after the colour table.
    std::optional<std::uint32_t> pixelOffset;

    [[nodiscard]] std::vector<std::uint8_t> Build() const;
};

// Little-endian field access for checking and patching file bytes.
[[nodiscard]] std::uint32_t ReadU32(const std::vector<std::uint8_t>& bytes, std::size_t at);
[[nodiscard]] std::uint16_t ReadU16(const std::vector<std::uint8_t>& bytes, std::size_t at);
void PatchU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value);
void PatchU16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t value);

}  // namespace zorvane::test
