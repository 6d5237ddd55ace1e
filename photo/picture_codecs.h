#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <opencv2/core.hpp>

namespace zorvane::photo {

// OpenCV's image codecs, for the formats other than JPEG and for writing PNG. They live in a
// module of their own that is loaded on first use: the codecs library brings over a hundred
// libraries with it, whose loading would cost every start of a program that reads photos a
// tenth of a second, most of all when the photo is a JPEG and needs none of them.

// A PNG, BMP, WebP or TIFF file decoded to 8-bit blue, green, red, as stored (not turned by its
// orientation); nothing when the data cannot be decoded. Throws std::runtime_error, with the
// reason, when the codecs cannot be loaded.
[[nodiscard]] std::optional<cv::Mat> DecodeWithCodecs(std::span<const std::uint8_t> bytes);

// The picture as a PNG file's bytes; empty when it cannot be encoded. Throws std::runtime_error,
// with the reason, when the codecs cannot be loaded.
[[nodiscard]] std::vector<std::uint8_t> EncodePng(const cv::Mat& picture);

}  // namespace zorvane::photo
