#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace zorvane {

// Collects bytes in little-endian order, the order of every field of a bitmap file.
class ByteSink {
  public:
    explicit ByteSink(std::size_t expectedSize) { mBytes.reserve(expectedSize); }

    void U8(std::uint32_t value) { mBytes.push_back(static_cast<std::uint8_t>(value & 0xFFU)); }
    void U16(std::uint32_t value) {
        U8(value);
        U8(value >> 8);
    }
    void U32(std::uint32_t value) {
        U16(value);
        U16(value >> 16);
    }
    // Appends `count` zero bytes and returns where they start, to be written in place; valid
    // until the next append.
    [[nodiscard]] std::uint8_t* Grow(std::size_t count) {
        const std::size_t at = mBytes.size();
        mBytes.resize(at + count);
        return mBytes.data() + at;
    }
    [[nodiscard]] std::vector<std::uint8_t> Take() { return std::move(mBytes); }

  private:
    std::vector<std::uint8_t> mBytes;
};

}  // namespace zorvane
