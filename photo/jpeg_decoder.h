#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include <opencv2/core.hpp>

namespace zorvane::photo {

enum class JpegProblem {
    CutShort,  // the data ends before the picture does
    Damaged,   // the data does not decode, or decodes only with parts made up
};

struct JpegDecoding {
    cv::Mat picture;  // 8-bit blue, green, red, as stored (not turned upright)
    std::optional<JpegProblem> problem;
};

// Decodes a JPEG at 1/1, 1/2, 1/4 or 1/8 of its size, as libjpeg-turbo's scaled decoding does:
// an output pixel spans `reduction` stored pixels each way. Unlike OpenCV's reader it refuses a
// file whose data is damaged instead of filling the gap, and it writes nothing to stderr.
[[nodiscard]] JpegDecoding DecodeJpeg(std::span<const std::uint8_t> bytes, int reduction);

}  // namespace zorvane::photo
