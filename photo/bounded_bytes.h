#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace zorvane::photo {

// A file's bytes as its header readers see them: every number is read through a check that it
// lies inside the file, so a header that points past the end reads as nothing.
class BoundedBytes {
  public:
    explicit BoundedBytes(std::span<const std::uint8_t> bytes) : mBytes(bytes) {}

    [[nodiscard]] std::uint64_t Size() const { return mBytes.size(); }

    // Whether `count` bytes from `at` lie inside.
    [[nodiscard]] bool Holds(std::uint64_t at, std::uint64_t count) const {
        return at <= mBytes.size() && count <= mBytes.size() - at;
    }

    // An unsigned number of 1 to 4 bytes, most significant byte first or last.
    [[nodiscard]] std::optional<std::uint32_t> Big(std::uint64_t at, int width) const {
        return Number(at, width, true);
    }
    [[nodiscard]] std::optional<std::uint32_t> Little(std::uint64_t at, int width) const {
        return Number(at, width, false);
    }

    // Whether the bytes from `at` are these characters.
    [[nodiscard]] bool Matches(std::uint64_t at, std::string_view text) const {
        if (!Holds(at, text.size())) {
            return false;
        }
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (mBytes[at + i] != static_cast<std::uint8_t>(text[i])) {
                return false;
            }
        }
        return true;
    }

    // The `count` bytes from `at`; only for a range that Holds.
    [[nodiscard]] BoundedBytes Part(std::uint64_t at, std::uint64_t count) const {
        return BoundedBytes(mBytes.subspan(at, count));
    }

    [[nodiscard]] std::span<const std::uint8_t> Span() const { return mBytes; }

  private:
    [[nodiscard]] std::optional<std::uint32_t> Number(std::uint64_t at, int width,
                                                      bool bigEndian) const {
        if (width < 1 || width > 4 || !Holds(at, static_cast<std::uint64_t>(width))) {
            return std::nullopt;
        }
        std::uint32_t value = 0;
        for (int i = 0; i < width; ++i) {
            const int index = bigEndian ? i : width - 1 - i;
            value = (value << 8) | mBytes[at + static_cast<std::uint64_t>(index)];
        }
        return value;
    }

    std::span<const std::uint8_t> mBytes;
};

}  // namespace zorvane::photo
