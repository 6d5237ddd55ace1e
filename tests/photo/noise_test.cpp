// Pictures that show no resistor: the reader may find a body in them, but never reads one with
// confidence.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "photo_reading.h"

namespace zorvane::photo {
namespace {

// Size and texture of one picture. A larger grain gives broad, smooth patches of colour, which
// resemble bodies and bands more than independent pixels do.
struct NoisePicture {
    int width;
    int height;
    double grain;  // blur of the noise in pixels; 0 for independent pixels
};

// The bound itself is excluded: a reading with a confidence of exactly 0.5 fails.
constexpr double kMostConfidence = 0.5;

class Noise : public testing::TestWithParam<NoisePicture> {};

// Finding nothing passes as well; only a front reading with too much confidence fails.
TEST_P(Noise, IsNeverReadWithConfidence) {
    const NoisePicture& shape = GetParam();
    // Fixed seeds repeat the same three pictures per shape, and the failure message names the seed
    // to run again.
    for (const unsigned seed : {11u, 12u, 13u}) {
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> byte(0, 255);
        cv::Mat picture(shape.height, shape.width, CV_8UC3);
        for (auto it = picture.begin<cv::Vec3b>(); it != picture.end<cv::Vec3b>(); ++it) {
            *it = cv::Vec3b(static_cast<std::uint8_t>(byte(random)),
                            static_cast<std::uint8_t>(byte(random)),
                            static_cast<std::uint8_t>(byte(random)));
        }
        // A sigma of zero with an empty kernel size would leave GaussianBlur nothing to derive its
        // kernel from, so a grain of 0 skips this step.
        if (shape.grain > 0) {
            cv::GaussianBlur(picture, picture, cv::Size(), shape.grain);
            // Blurring averages the noise towards mid-grey, so the contrast is stretched back to
            // the full range to keep the patches strongly coloured.
            cv::normalize(picture, picture, 0, 255, cv::NORM_MINMAX);
        }
        const PhotoResult result = ReadResistor(ImageView{
            picture.data, picture.cols, picture.rows, static_cast<std::ptrdiff_t>(picture.step)});
        if (!result.readings.empty()) {
            EXPECT_LT(result.readings.front().confidence, kMostConfidence) << "seed " << seed;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, Noise,
                         testing::Values(NoisePicture{48, 48, 0}, NoisePicture{90, 60, 0},
                                         NoisePicture{120, 120, 2}, NoisePicture{300, 200, 0},
                                         NoisePicture{300, 200, 3}, NoisePicture{400, 300, 8},
                                         NoisePicture{150, 450, 5}));

}  // namespace
}  // namespace zorvane::photo
