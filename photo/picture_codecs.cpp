#include "picture_codecs.h"

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "picture_codecs_module.h"

namespace zorvane::photo {
namespace {

struct Codecs {
    ZorvaneDecodePicture decode = nullptr;
    ZorvaneEncodePng encode = nullptr;
    std::string error;
};

// Where the module may be: beside the file that holds this code (the command-line program's
// folder's ../lib/zorvane/modules, or the modules folder the photo reader's own module sits
// in), then where the build made it.
std::vector<std::filesystem::path> ModuleFiles() {
    std::vector<std::filesystem::path> files;
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&ModuleFiles), &info) != 0 &&
        info.dli_fname != nullptr) {
        const std::filesystem::path folder =
            std::filesystem::path(info.dli_fname).parent_path();
        files.push_back(folder / kPictureCodecsFile);
        files.push_back(folder / ".." / "lib" / "zorvane" / "modules" / kPictureCodecsFile);
    }
    files.emplace_back(ZORVANE_PICTURE_CODECS_BUILT);
    return files;
}

Codecs Load() {
    Codecs codecs;
    codecs.error = "no file was given";
    for (const auto& file : ModuleFiles()) {
        // The module stays loaded for the rest of the run.
        void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) {
            codecs.error = dlerror();
            continue;
        }
        codecs.decode = reinterpret_cast<ZorvaneDecodePicture>(dlsym(module, kDecodePictureEntry));
        codecs.encode = reinterpret_cast<ZorvaneEncodePng>(dlsym(module, kEncodePngEntry));
        if (codecs.decode != nullptr && codecs.encode != nullptr) {
            return codecs;
        }
        codecs.error = file.string() + " does not hold the picture codecs";
    }
    codecs.decode = nullptr;
    codecs.encode = nullptr;
    return codecs;
}

const Codecs& Loaded() {
    static const Codecs codecs = Load();
    if (codecs.decode == nullptr) {
        throw std::runtime_error("The picture codecs cannot be loaded: " + codecs.error + ".");
    }
    return codecs;
}

// OpenCV hands a file to the first decoder whose mark it bears, and when libwebp refuses a
// damaged WebP it goes on to the others. DICOM's mark is the one that does not stand at the
// start, so a damaged WebP can carry it too: the DICOM reader then believes lengths written in
// the file and asks for gigabytes. No picture of the formats read here bears it.
constexpr std::size_t kDicomMarkAt = 128;
constexpr std::string_view kDicomMark = "DICM";

bool BearsDicomMark(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= kDicomMarkAt + kDicomMark.size() &&
           std::equal(kDicomMark.begin(), kDicomMark.end(), bytes.begin() + kDicomMarkAt,
                      [](char mark, std::uint8_t byte) {
                          return static_cast<std::uint8_t>(mark) == byte;
                      });
}

}  // namespace

std::optional<cv::Mat> DecodeWithCodecs(std::span<const std::uint8_t> bytes) {
    const Codecs& codecs = Loaded();
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
        BearsDicomMark(bytes)) {
        return std::nullopt;
    }
    cv::Mat picture;
    if (!codecs.decode(bytes.data(), bytes.size(), &picture)) {
        return std::nullopt;
    }
    return picture;
}

std::vector<std::uint8_t> EncodePng(const cv::Mat& picture) {
    const Codecs& codecs = Loaded();
    std::vector<std::uint8_t> png;
    if (!codecs.encode(&picture, &png)) {
        png.clear();
    }
    return png;
}

}  // namespace zorvane::photo
