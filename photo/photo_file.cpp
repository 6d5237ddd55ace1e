#include "photo_file.h"

#include <fstream>
#include <iterator>

#include <opencv2/imgcodecs.hpp>

namespace zorvane::photo {
namespace {

PhotoLoad Problem(PhotoProblem problem, std::string message) {
    PhotoLoad load;
    load.problem = problem;
    load.message = std::move(message);
    return load;
}

}  // namespace

PhotoLoad DecodePhoto(std::span<const std::uint8_t> bytes, const std::string& name) {
    const cv::Mat data(1, static_cast<int>(bytes.size()), CV_8U,
                       const_cast<std::uint8_t*>(bytes.data()));
    cv::Mat decoded;
    try {
        decoded = cv::imdecode(data, cv::IMREAD_COLOR);
    } catch (const cv::Exception&) {
        decoded.release();
    }
    if (decoded.empty()) {
        return Problem(PhotoProblem::NotAPicture, name + " is not a photo that can be read.");
    }
    Photo photo;
    photo.width = decoded.cols;
    photo.height = decoded.rows;
    photo.pixels.resize(static_cast<std::size_t>(decoded.cols) *
                        static_cast<std::size_t>(decoded.rows) * 3);
    cv::Mat target(decoded.rows, decoded.cols, CV_8UC3, photo.pixels.data());
    decoded.copyTo(target);
    PhotoLoad load;
    load.photo = std::move(photo);
    return load;
}

PhotoLoad LoadPhoto(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return Problem(PhotoProblem::CannotOpen, "Cannot open " + file.string() + ".");
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    return DecodePhoto(bytes, file.string());
}

}  // namespace zorvane::photo
