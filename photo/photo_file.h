#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "photo_reading.h"

namespace zorvane::photo {

// A decoded photo, turned upright, its pixels 8-bit blue, green, red.
struct Photo {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    // The file's pixels per pixel here: large photos are decoded at a reduced scale.
    double scale = 1;

    [[nodiscard]] ImageView View() const {
        return {pixels.data(), width, height, static_cast<std::ptrdiff_t>(width) * 3};
    }
};

enum class PhotoProblem {
    CannotOpen,   // the file cannot be read at all
    NotAPicture,  // it is not a picture this program decodes, or it is damaged or cut short
    TooLarge,     // more pixels than the reader takes
};

struct PhotoLoad {
    std::optional<Photo> photo;
    std::optional<PhotoProblem> problem;
    std::string message;  // one sentence naming the file and what is wrong
    // What is wrong without the file's name, for front ends that show the name themselves: the
    // system's reason for CannotOpen ("No such file or directory"), else one sentence.
    std::string reason;
};

// The most pixels a photo may have: 50 megapixels.
inline constexpr std::uint64_t kMostPhotoPixels = 50'000'000;

// Photos are decoded at 1/2, 1/4 or 1/8 of their size while their long side stays at least this
// long: the size the reader's colours were learned at, and decoding a 12-megapixel JPEG at a
// quarter of its size takes a fraction of the memory and less time.
inline constexpr int kLeastReducedLongSide = 800;

// Reads a JPEG, PNG, BMP, WebP or TIFF file: the size is read from the file's header first, so a
// picture over kMostPhotoPixels is refused before any of it is decoded; a file cut short or
// damaged is refused rather than read with its gaps filled; the picture is turned upright by its
// EXIF orientation.
[[nodiscard]] PhotoLoad LoadPhoto(const std::filesystem::path& file);

// Decodes a photo held in memory (pasted, dropped); `name` names it in messages.
[[nodiscard]] PhotoLoad DecodePhoto(std::span<const std::uint8_t> bytes, const std::string& name);

// The result with every point multiplied by `scale`: from the pixels of a Photo read at a
// reduced scale to the pixels of its upright file.
[[nodiscard]] PhotoResult InFilePixels(PhotoResult result, double scale);

}  // namespace zorvane::photo
