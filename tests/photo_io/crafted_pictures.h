#pragma once

#include <cstdint>
#include <vector>

#include <opencv2/core.hpp>

namespace zorvane::photo {

using FileBytes = std::vector<std::uint8_t>;

// A picture whose quadrants are red (top left), green (top right), blue (bottom left) and white
// (bottom right), so that where each corner went shows how it was turned.
[[nodiscard]] cv::Mat QuadrantPicture(int width, int height);

// Files of the picture that say, in each format's own way, that it is stored turned: EXIF in a
// JPEG's APP1 segment, a PNG's eXIf chunk or an extended WebP's EXIF chunk, the Orientation tag
// of a TIFF's first directory. Orientation 0 writes none.
[[nodiscard]] FileBytes JpegFile(const cv::Mat& picture, int orientation = 0);
[[nodiscard]] FileBytes PngFile(const cv::Mat& picture, int orientation = 0);
[[nodiscard]] FileBytes WebPFile(const cv::Mat& picture, int orientation = 0);
[[nodiscard]] FileBytes TiffFile(const cv::Mat& picture, int orientation = 0);
[[nodiscard]] FileBytes BmpFile(const cv::Mat& picture);

// A JPEG of four inks, as Adobe's programs write them: the picture's red, green and blue as cyan,
// magenta and yellow, and black varying across it.
[[nodiscard]] FileBytes CmykJpegFile(const cv::Mat& picture);

// Headers that claim a picture of this size and hold nothing else, as a file cut short after its
// header would: a JPEG's start of frame, a PNG's IHDR, a BMP's information header, an extended
// WebP's canvas, a TIFF's first directory.
[[nodiscard]] FileBytes JpegHeaderOnly(std::uint32_t width, std::uint32_t height);
[[nodiscard]] FileBytes PngHeaderOnly(std::uint32_t width, std::uint32_t height);
[[nodiscard]] FileBytes BmpHeaderOnly(std::uint32_t width, std::uint32_t height);
[[nodiscard]] FileBytes WebPHeaderOnly(std::uint32_t width, std::uint32_t height);
[[nodiscard]] FileBytes TiffHeaderOnly(std::uint32_t width, std::uint32_t height);

}  // namespace zorvane::photo
