// Any bytes given to the photo loader: a photo whose size agrees with what its header said, or a
// refusal with its sentence. The size is checked before decoding, so a header that understates
// the picture would let a huge one through: the decoded size must be the header's.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "photo_file.h"
#include "picture_header.h"

namespace {

// A few bytes can declare millions of pixels; decoding such an input takes long and reaches no
// code the small ones do not, so it is passed over. Sizes beyond the limit still go in, as they
// must be refused before anything is decoded.
constexpr std::uint64_t kLargestDecoded = std::uint64_t{1} << 20;

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

[[nodiscard]] std::uint64_t Reduced(std::uint64_t side, double scale) {
    const auto reduction = static_cast<std::uint64_t>(scale);
    return (side + reduction - 1) / reduction;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zorvane::photo;
    const std::span<const std::uint8_t> bytes(data, size);
    const auto header = ReadPictureHeader(bytes);
    const std::uint64_t declared =
        header ? std::uint64_t{header->width} * std::uint64_t{header->height} : 0;
    if (declared > kLargestDecoded && declared <= kMostPhotoPixels) {
        return 0;
    }
    const PhotoLoad load = DecodePhoto(bytes, "fuzzed");
    if (!load.photo) {
        Check(load.problem.has_value());
        Check(!load.reason.empty() && load.reason.find('\n') == std::string::npos);
        Check(load.message.starts_with("fuzzed") || load.message.starts_with("Cannot open"));
        return 0;
    }
    const Photo& photo = *load.photo;
    Check(!load.problem && header.has_value() && header->structure == FileStructure::Whole);
    Check(declared <= kMostPhotoPixels);
    Check(photo.scale == 1 || photo.scale == 2 || photo.scale == 4 || photo.scale == 8);
    Check(photo.width > 0 && photo.height > 0);
    Check(photo.pixels.size() ==
          static_cast<std::size_t>(photo.width) * static_cast<std::size_t>(photo.height) * 3);
    const std::uint64_t width = Reduced(header->width, photo.scale);
    const std::uint64_t height = Reduced(header->height, photo.scale);
    const bool asStored =
        photo.width == static_cast<int>(width) && photo.height == static_cast<int>(height);
    const bool turned =
        photo.width == static_cast<int>(height) && photo.height == static_cast<int>(width);
    // TIFF's decoder turns the picture by its own tag, which the header leaves to it.
    const bool mayTurn = header->orientation >= 5 || header->format == PictureFormat::Tiff;
    Check(asStored || (mayTurn && turned));
    return 0;
}
