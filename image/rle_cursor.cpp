/*
 * Collects decoded run pixels in a sample array through a cursor that starts at the bottom left.
 * The caller checks a run with CheckRun, then calls Put for its pixels, and takes the samples at
 * the end.
 */
#include "rle_cursor.h"

#include <utility>

#include "platform_error.h"

namespace zorvane {

RleCursor::RleCursor(int bitsPerPixel, int width, int height)
    : mBitsPerPixel(bitsPerPixel),
      mWidth(width),
      mHeight(height),
      mSamples(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0) {}

void RleCursor::CheckRun(std::size_t count) const {
    if (mY >= mHeight || static_cast<std::size_t>(mWidth - mX) < count) {
        throw BitmapNotValid();
    }
}

void RleCursor::Put(std::uint8_t byte, std::size_t i) {
    // At 4 bits, byte 0xA3 gives 10 for even i and 3 for odd i.
    const std::uint32_t value = mBitsPerPixel == 8 ? byte : (i % 2 == 0 ? byte >> 4 : byte & 0x0FU);
    // With height 4, mY 0 is stored in row 3.
    const auto row = static_cast<std::size_t>(mHeight - 1 - mY);
    mSamples[row * static_cast<std::size_t>(mWidth) + static_cast<std::size_t>(mX)] = value;
    ++mX;
}

void RleCursor::EndLine() {
    mX = 0;
    Move(0, 1);
}

void RleCursor::Move(int dx, int dy) {
    if (dx > mWidth - mX || dy > mHeight - mY) {
        throw BitmapNotValid();
    }
    mX += dx;
    mY += dy;
}

std::vector<std::uint32_t> RleCursor::TakeSamples() {
    return std::move(mSamples);
}

}  // namespace zorvane
