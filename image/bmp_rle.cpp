/*
 * Expands run-length coded pixels by reading byte pairs: a nonzero first byte repeats the second
 * as a run, a zero one makes the second a command or the length of a literal run. RleCursor holds
 * the position and the samples, while the loop only tracks the place in the data.
 */
#include "bmp_rle.h"

#include <cstddef>

#include "rle_cursor.h"

namespace zorvane {

namespace {

constexpr std::uint8_t kEscape = 0;
constexpr std::uint8_t kEndOfLine = 0;
constexpr std::uint8_t kEndOfBitmap = 1;
constexpr std::uint8_t kDelta = 2;

// An absolute run of count pixels; returns the bytes it takes, padded to a 16-bit boundary.
// Pixels whose bytes lie past the end of the data stay 0.
std::size_t DecodeAbsoluteRun(std::span<const std::uint8_t> data, std::size_t pos,
                              std::size_t count, RleCursor& cursor) {
    cursor.CheckRun(count);
    // RLE4 packs two pixels to a byte, so 5 pixels take 3 bytes, and the padding below makes that
    // 4.
    const std::size_t bytes = cursor.BitsPerPixel() == 8 ? count : (count + 1) / 2;
    const std::size_t perByte = cursor.BitsPerPixel() == 8 ? 1 : 2;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = pos + i / perByte;
        if (at >= data.size()) {
            break;
        }
        cursor.Put(data[at], i);
    }
    return bytes + bytes % 2;
}

}  // namespace

std::vector<std::uint32_t> DecodeRle(std::span<const std::uint8_t> data, int bitsPerPixel,
                                     int width, int height) {
    RleCursor cursor(bitsPerPixel, width, height);
    std::size_t pos = 0;
    while (pos + 2 <= data.size()) {
        const std::uint8_t count = data[pos];
        const std::uint8_t code = data[pos + 1];
        pos += 2;
        if (count != kEscape) {
            cursor.CheckRun(count);
            for (std::size_t i = 0; i < count; ++i) {
                cursor.Put(code, i);
            }
        } else if (code == kEndOfLine) {
            cursor.EndLine();
        } else if (code == kEndOfBitmap) {
            break;
        } else if (code == kDelta) {
            // A delta without both its offset bytes ends the picture like any other early end of
            // data.
            if (pos + 2 > data.size()) {
                break;
            }
            cursor.Move(data[pos], data[pos + 1]);
            pos += 2;
        } else {
            // Codes 0 to 2 are taken above, so a literal run has 3 to 255 pixels. The new position
            // may lie past the end, which the loop condition catches.
            pos += DecodeAbsoluteRun(data, pos, code, cursor);
        }
    }
    return cursor.TakeSamples();
}

}  // namespace zorvane
