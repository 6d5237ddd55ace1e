/*
 * Packs rows of colour indices into count-and-value byte pairs, with literal stretches where
 * neighbours differ. EncodeRle walks the rows from the bottom up and hands each to EncodeRow,
 * which measures with RunAt and emits through PutRun or PutAbsolute. They all append to the same
 * output vector, so call order is byte order.
 */
#include "rle_encoder.h"

#include <cstddef>

namespace zorvane::bench {

namespace {

// A count fills one byte, so 300 equal indices become a run of 255 and one of 45.
constexpr std::size_t kMaxCount = 255;
constexpr std::size_t kMinAbsolute = 3;  // counts 0, 1 and 2 after a 0 are escape codes

// The length of the run of equal indices starting at `at`.
[[nodiscard]] std::size_t RunAt(std::span<const std::uint32_t> row, std::size_t at) {
    std::size_t end = at + 1;
    while (end < row.size() && end - at < kMaxCount && row[end] == row[at]) {
        ++end;
    }
    return end - at;
}

// At depth 4 the index fills both halves of the byte, as a run alternates between them: index 10
// gives 0xAA. A larger index than 15 would spill over.
void PutRun(std::vector<std::uint8_t>& out, std::size_t count, std::uint32_t index, int depth) {
    out.push_back(static_cast<std::uint8_t>(count));
    out.push_back(static_cast<std::uint8_t>(depth == 4 ? (index << 4) | index : index));
}

void PutAbsolute(std::vector<std::uint8_t>& out, std::span<const std::uint32_t> pixels, int depth) {
    out.push_back(0);
    out.push_back(static_cast<std::uint8_t>(pixels.size()));
    std::size_t bytes = 0;
    if (depth == 8) {
        for (const std::uint32_t index : pixels) {
            out.push_back(static_cast<std::uint8_t>(index));
        }
        bytes = pixels.size();
    } else {
        // Two indices share a byte, the left one in the high half; an odd last one is paired with
        // 0.
        for (std::size_t i = 0; i < pixels.size(); i += 2) {
            const std::uint32_t low = i + 1 < pixels.size() ? pixels[i + 1] : 0;
            out.push_back(static_cast<std::uint8_t>((pixels[i] << 4) | low));
        }
        bytes = (pixels.size() + 1) / 2;
    }
    // Five indices at depth 4 take 3 bytes, so one zero byte follows; the count byte still says 5.
    if (bytes % 2 != 0) {  // absolute data ends on a 16-bit boundary
        out.push_back(0);
    }
}

void EncodeRow(std::vector<std::uint8_t>& out, std::span<const std::uint32_t> row, int depth) {
    std::size_t x = 0;
    while (x < row.size()) {
        const std::size_t run = RunAt(row, x);
        if (run >= 2) {
            PutRun(out, run, row[x], depth);
            x += run;
            continue;
        }
        // Differing indices up to the next run of two or more.
        std::size_t end = x + 1;
        while (end < row.size() && end - x < kMaxCount && RunAt(row, end) < 2) {
            ++end;
        }
        // One or two lone indices cannot use absolute mode and go out as runs of one: 7 8 9 9 at
        // depth 8 becomes 1 7, 1 8, 2 9.
        if (end - x >= kMinAbsolute) {
            PutAbsolute(out, row.subspan(x, end - x), depth);
        } else {
            for (std::size_t i = x; i < end; ++i) {
                PutRun(out, 1, row[i], depth);
            }
        }
        x = end;
    }
}

}  // namespace

std::vector<std::uint8_t> EncodeRle(std::span<const std::uint32_t> indices, int width, int height,
                                    int bitsPerPixel) {
    std::vector<std::uint8_t> out;
    const auto columns = static_cast<std::size_t>(width);
    for (int y = height - 1; y >= 0; --y) {
        EncodeRow(out, indices.subspan(static_cast<std::size_t>(y) * columns, columns),
                  bitsPerPixel);
        out.push_back(0);
        // The bottom-up walk ends at y == 0, whose row closes with 0 1 in place of 0 0.
        out.push_back(y == 0 ? 1 : 0);
    }
    return out;
}

}  // namespace zorvane::bench
