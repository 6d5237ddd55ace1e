/*
 * Makes 48 noise pictures, six shapes by four grains by two seeds, and gathers the evidence of
 * each.
 */
#include "pictures_without_parts.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace zorvane::photo {

std::vector<PhotoEvidence> EvidenceWithoutParts() {
    struct Shape {
        int width;
        int height;
    };
    constexpr Shape kShapes[] = {{24, 24}, {64, 40}, {96, 96}, {160, 120}, {320, 180}, {200, 400}};
    // Blur of the noise, in pixels: from independent pixels to blotches a body might be taken
    // from.
    constexpr double kGrains[] = {0, 1.5, 4, 10};
    constexpr int kSeeds = 2;
    std::vector<PhotoEvidence> evidence;
    for (const Shape shape : kShapes) {
        for (const double grain : kGrains) {
            for (int seed = 1; seed <= kSeeds; ++seed) {
                // The seed depends on the numbers alone, so every run repeats. The four grains of
                // one shape and seed start from the same noise and differ only in blur.
                cv::RNG random(static_cast<std::uint64_t>(seed * 7919 + shape.width));
                cv::Mat picture(shape.height, shape.width, CV_8UC3);
                random.fill(picture, cv::RNG::UNIFORM, 0, 256);
                if (grain > 0) {
                    // Blurring pulls the values towards grey; stretching them back to 0..255 keeps
                    // coarse grain as contrasty as fine.
                    cv::GaussianBlur(picture, picture, cv::Size(), grain);
                    cv::normalize(picture, picture, 0, 255, cv::NORM_MINMAX);
                }
                const ImageView view{picture.data, picture.cols, picture.rows,
                                     static_cast<std::ptrdiff_t>(picture.step)};
                evidence.push_back(GatherEvidence(view, std::nullopt));
            }
        }
    }
    return evidence;
}

}  // namespace zorvane::photo
