#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <opencv2/core.hpp>

// What the codecs module exports, by these names; both sides share OpenCV's core library.
extern "C" {
// Decodes a picture file to 8-bit blue, green, red into `out`; false when it does not decode.
using ZorvaneDecodePicture = bool (*)(const std::uint8_t* bytes, std::size_t size, cv::Mat* out);
// Encodes a picture as PNG into `out`; false when it cannot.
using ZorvaneEncodePng = bool (*)(const cv::Mat* picture, std::vector<std::uint8_t>* out);
}

inline constexpr const char* kDecodePictureEntry = "zorvane_decode_picture";
inline constexpr const char* kEncodePngEntry = "zorvane_encode_png";
// The module's file name, found beside the code that reads photos or in the build.
inline constexpr const char* kPictureCodecsFile = "zorvane-picture-codecs.so";
