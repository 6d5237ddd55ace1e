#pragma once

// The photo reader as the Photo page reaches it: a module of its own, loaded when the page first
// takes a photo. OpenCV's image libraries bring a hundred more with them and take the better part
// of a second to load and start; the program's start-up must not pay for them.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "photo_file.h"
#include "photo_reading.h"

namespace zorvane::workbench {

// The photo library's functions, as the module hands them over.
struct PhotoModule {
    photo::PhotoLoad (*loadPhoto)(const std::filesystem::path& file) = nullptr;
    photo::PhotoLoad (*decodePhoto)(std::span<const std::uint8_t> bytes,
                                    const std::string& name) = nullptr;
    photo::PhotoResult (*readResistor)(const photo::ImageView& image,
                                       const photo::ReaderOptions& options) = nullptr;
    std::string (*failureText)(photo::ReadFailure failure) = nullptr;
};

// The module's one exported function: `const PhotoModule* ZorvanePhotoModule()`.
inline constexpr char kPhotoModuleEntry[] = "ZorvanePhotoModule";

// The module's file, from the installed program's folder.
inline constexpr char kPhotoModuleFile[] = "modules/zorvane-photo-reader.so";

}  // namespace zorvane::workbench
