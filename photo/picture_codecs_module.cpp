// The codecs module: OpenCV's image codecs behind two plain entry points.
#include "picture_codecs_module.h"

#include <opencv2/imgcodecs.hpp>

extern "C" {

__attribute__((visibility("default"))) bool zorvane_decode_picture(const std::uint8_t* bytes,
                                                                   std::size_t size, cv::Mat* out) {
    try {
        const cv::Mat data(1, static_cast<int>(size), CV_8U, const_cast<std::uint8_t*>(bytes));
        // The caller turns the picture by the orientation its own header reader found.
        *out = cv::imdecode(data, cv::IMREAD_COLOR | cv::IMREAD_IGNORE_ORIENTATION);
    } catch (const cv::Exception&) {
        out->release();
    }
    return !out->empty();
}

__attribute__((visibility("default"))) bool zorvane_encode_png(const cv::Mat* picture,
                                                               std::vector<std::uint8_t>* out) {
    try {
        return cv::imencode(".png", *picture, *out);
    } catch (const cv::Exception&) {
        out->clear();
        return false;
    }
}
}
