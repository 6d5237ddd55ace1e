#include "photo_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <opencv2/imgproc.hpp>

#include "jpeg_decoder.h"
#include "picture_codecs.h"
#include "picture_header.h"
#include "upright_picture.h"

namespace zorvane::photo {
namespace {

// A file this large is no photo the reader takes, whatever it holds; it is not read into memory.
constexpr std::uint64_t kMostFileBytes = std::uint64_t{1} << 30;
constexpr int kMostReduction = 8;

constexpr std::string_view kNotAPicture = "Not a JPEG, PNG, BMP, WebP or TIFF picture.";
constexpr std::string_view kCutShort = "The file is cut short: it ends before its picture does.";
constexpr std::string_view kDamaged = "The picture is damaged and cannot be decoded.";

PhotoLoad Problem(PhotoProblem problem, const std::string& name, std::string reason) {
    PhotoLoad load;
    load.problem = problem;
    load.message = problem == PhotoProblem::CannotOpen ? "Cannot open " + name + ": " + reason + "."
                                                       : name + ": " + reason;
    load.reason = std::move(reason);
    return load;
}

std::string TooLargeReason(std::uint64_t width, std::uint64_t height) {
    return "The picture is " + std::to_string(width) + " by " + std::to_string(height) +
           " pixels, more than the " + std::to_string(kMostPhotoPixels / 1'000'000) +
           " megapixels a photo may have.";
}

// The largest of 1, 2, 4 and 8 that keeps the long side at least kLeastReducedLongSide.
int ReductionFor(std::uint64_t width, std::uint64_t height) {
    const std::uint64_t longSide = std::max(width, height);
    std::uint64_t reduction = 1;
    // Scaled decoding rounds sizes up.
    while (reduction < kMostReduction &&
           (longSide + 2 * reduction - 1) / (2 * reduction) >= kLeastReducedLongSide) {
        reduction *= 2;
    }
    return static_cast<int>(reduction);
}

// Other formats than JPEG decode in full; the copy the reader gets is reduced as a JPEG's is,
// each pixel the mean of the ones it covers.
cv::Mat Reduced(const cv::Mat& full, int reduction) {
    if (reduction == 1) {
        return full;
    }
    const cv::Size size((full.cols + reduction - 1) / reduction,
                        (full.rows + reduction - 1) / reduction);
    cv::Mat reduced;
    cv::resize(full, reduced, size, 0, 0, cv::INTER_AREA);
    return reduced;
}

Photo PhotoOf(const cv::Mat& upright, int reduction) {
    Photo photo;
    photo.width = upright.cols;
    photo.height = upright.rows;
    photo.scale = reduction;
    photo.pixels.resize(static_cast<std::size_t>(upright.cols) * upright.rows * 3);
    cv::Mat target(upright.rows, upright.cols, CV_8UC3, photo.pixels.data());
    upright.copyTo(target);
    return photo;
}

}  // namespace

PhotoLoad DecodePhoto(std::span<const std::uint8_t> bytes, const std::string& name) {
    const std::optional<PictureHeader> header = ReadPictureHeader(bytes);
    if (!header) {
        return Problem(PhotoProblem::NotAPicture, name, std::string(kNotAPicture));
    }
    const std::uint64_t width = header->width;
    const std::uint64_t height = header->height;
    if (width * height > kMostPhotoPixels) {
        return Problem(PhotoProblem::TooLarge, name, TooLargeReason(width, height));
    }
    if (header->structure == FileStructure::CutShort) {
        return Problem(PhotoProblem::NotAPicture, name, std::string(kCutShort));
    }
    if (header->structure == FileStructure::Malformed) {
        return Problem(PhotoProblem::NotAPicture, name, std::string(kDamaged));
    }
    const int reduction = ReductionFor(width, height);
    cv::Mat stored;
    if (header->format == PictureFormat::Jpeg) {
        JpegDecoding decoding = DecodeJpeg(bytes, reduction);
        if (decoding.problem) {
            return Problem(
                PhotoProblem::NotAPicture, name,
                std::string(*decoding.problem == JpegProblem::CutShort ? kCutShort : kDamaged));
        }
        stored = std::move(decoding.picture);
    } else {
        // OpenCV would turn PNG pictures by their EXIF block but not WebP ones; the header
        // reader found the orientation of both, so both are turned below, alike.
        std::optional<cv::Mat> full;
        try {
            full = DecodeWithCodecs(bytes);
        } catch (const std::runtime_error& error) {
            return Problem(PhotoProblem::CannotOpen, name, error.what());
        }
        if (!full) {
            return Problem(PhotoProblem::NotAPicture, name, std::string(kDamaged));
        }
        stored = Reduced(*full, reduction);
    }
    PhotoLoad load;
    load.photo = PhotoOf(UprightPicture(stored, header->orientation), reduction);
    return load;
}

PhotoLoad LoadPhoto(const std::filesystem::path& file) {
    const std::string name = file.string();
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(name.c_str(), "rb"),
                                                                 &std::fclose);
    if (!stream) {
        return Problem(PhotoProblem::CannotOpen, name, std::strerror(errno));
    }
    std::vector<std::uint8_t> bytes;
    // Reserved at the file's size: a growing buffer would copy a large photo several times over.
    std::error_code unknownSize;
    const std::uintmax_t size = std::filesystem::file_size(file, unknownSize);
    if (!unknownSize && size <= kMostFileBytes) {
        bytes.reserve(size);
    }
    std::uint8_t buffer[1 << 16];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, stream.get())) > 0) {
        if (bytes.size() + read > kMostFileBytes) {
            return Problem(PhotoProblem::TooLarge, name,
                           "The file is larger than the 1 GiB a photo may take.");
        }
        bytes.insert(bytes.end(), buffer, buffer + read);
    }
    // A folder opens, but reading it fails (EISDIR).
    if (std::ferror(stream.get()) != 0) {
        return Problem(PhotoProblem::CannotOpen, name, std::strerror(errno));
    }
    return DecodePhoto(bytes, name);
}

PhotoResult InFilePixels(PhotoResult result, double scale) {
    const auto scaled = [scale](PixelPoint& point) {
        point.x *= scale;
        point.y *= scale;
    };
    for (PhotoReading& reading : result.readings) {
        std::for_each(reading.bandCentres.begin(), reading.bandCentres.end(), scaled);
    }
    if (result.body) {
        std::for_each(result.body->ends.begin(), result.body->ends.end(), scaled);
        result.body->width *= scale;
    }
    return result;
}

}  // namespace zorvane::photo
