// The reader's own conversion of 16-bit pixels to Lab, against published values.
#include <gtest/gtest.h>

#include <array>

#include <opencv2/core.hpp>

#include "lab_colour.h"

namespace zorvane::photo {
namespace {

struct KnownColour {
    const char* name;
    std::array<int, 3> rgb;  // 8-bit sRGB
    std::array<double, 3> lab;
};

// sRGB under D65; the dark grey lies on the straight part of Lab's curve near black.
constexpr KnownColour kKnown[] = {
    {"white", {255, 255, 255}, {100.0, 0.0, 0.0}},
    {"black", {0, 0, 0}, {0.0, 0.0, 0.0}},
    {"red", {255, 0, 0}, {53.24, 80.09, 67.20}},
    {"green", {0, 255, 0}, {87.73, -86.18, 83.18}},
    {"blue", {0, 0, 255}, {32.30, 79.19, -107.86}},
    {"middle grey", {128, 128, 128}, {53.59, 0.0, 0.0}},
    {"darker grey", {64, 64, 64}, {27.09, 0.0, 0.0}},
    {"dark grey", {10, 10, 10}, {2.74, 0.0, 0.0}},
    {"orange", {255, 165, 0}, {74.93, 23.93, 78.95}},
};

TEST(LabColour, KnownColoursMatchTheirPublishedLab) {
    cv::Mat bgr(1, static_cast<int>(std::size(kKnown)), CV_16UC3);
    for (int i = 0; i < bgr.cols; ++i) {
        const auto& rgb = kKnown[i].rgb;
        bgr.at<cv::Vec3w>(0, i) =
            cv::Vec3w(static_cast<ushort>(rgb[2] * 257), static_cast<ushort>(rgb[1] * 257),
                      static_cast<ushort>(rgb[0] * 257));
    }
    const cv::Mat lab = BgrToLab(bgr);
    ASSERT_EQ(lab.type(), CV_32FC3);
    ASSERT_EQ(lab.size(), bgr.size());
    for (int i = 0; i < bgr.cols; ++i) {
        const cv::Vec3f got = lab.at<cv::Vec3f>(0, i);
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(got[c], kKnown[i].lab[static_cast<std::size_t>(c)], 0.1)
                << kKnown[i].name << ", channel " << c;
        }
    }
}

// Sixteen bits are kept so that what a strip interpolates between pixels is not rounded away:
// every step of a grey ramp, however small, must show in its lightness.
TEST(LabColour, EveryStepOfSixteenBitsShows) {
    constexpr int kFirst = 20'000;
    constexpr int kSteps = 64;
    cv::Mat ramp(1, kSteps, CV_16UC3);
    for (int i = 0; i < kSteps; ++i) {
        const auto level = static_cast<ushort>(kFirst + i);
        ramp.at<cv::Vec3w>(0, i) = cv::Vec3w(level, level, level);
    }
    const cv::Mat lab = BgrToLab(ramp);
    for (int i = 1; i < kSteps; ++i) {
        EXPECT_GT(lab.at<cv::Vec3f>(0, i)[0], lab.at<cv::Vec3f>(0, i - 1)[0]) << "step " << i;
    }
}

}  // namespace
}  // namespace zorvane::photo
