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
    NotAPicture,  // it is not a picture this program decodes, or it is damaged
    TooLarge,     // more pixels than the reader takes
};

struct PhotoLoad {
    std::optional<Photo> photo;
    std::optional<PhotoProblem> problem;
    std::string message;  // one sentence naming the file and what is wrong
};

// Reads a JPEG, PNG, BMP, WebP or TIFF file.
[[nodiscard]] PhotoLoad LoadPhoto(const std::filesystem::path& file);

// Decodes a photo held in memory (pasted, dropped); `name` names it in messages.
[[nodiscard]] PhotoLoad DecodePhoto(std::span<const std::uint8_t> bytes, const std::string& name);

}  // namespace zorvane::photo
