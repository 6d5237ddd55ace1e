#include "picture_codecs.h"

#include <dlfcn.h>

#include <filesystem>
#include <limits>
#include <stdexcept>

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

}  // namespace

std::optional<cv::Mat> DecodeWithCodecs(std::span<const std::uint8_t> bytes) {
    const Codecs& codecs = Loaded();
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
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
