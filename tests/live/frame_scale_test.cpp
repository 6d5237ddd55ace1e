// Live frames are read no larger than the reader needs, and what it finds is put back in the
// frame's own pixels.
#include <gtest/gtest.h>

#include "frame_scale.h"

namespace zorvane::live {
namespace {

// The scale is the number of frame pixels to one pixel read, so 1.0 leaves the frame at its own
// size.
struct SizeCase {
    int width;
    int height;
    double scale;
};

class ReadScaleCases : public testing::TestWithParam<SizeCase> {};

TEST_P(ReadScaleCases, ShrinksOnlyFramesLongerThanTheReadSide) {
    EXPECT_DOUBLE_EQ(ReadScale(GetParam().width, GetParam().height), GetParam().scale);
}

// The longer side is divided by 800, whichever way the frame is turned: 1280 / 800 = 1.6 for both
// 1280x720 and 720x1280. 800 itself stays at 1.0 and 801 is the first to shrink; smaller frames
// are never enlarged.
INSTANTIATE_TEST_SUITE_P(Frames, ReadScaleCases,
                         testing::Values(SizeCase{1280, 720, 1.6}, SizeCase{1920, 1080, 2.4},
                                         SizeCase{720, 1280, 1.6}, SizeCase{800, 450, 1.0},
                                         SizeCase{801, 600, 801.0 / 800}, SizeCase{640, 480, 1.0},
                                         SizeCase{16, 16, 1.0}));

TEST(InFramePixels, PutsTheBodyAndEveryBandBackInTheFramesPixels) {
    photo::PhotoResult read;
    read.body = photo::BodyOutline{{photo::PixelPoint{100, 50}, photo::PixelPoint{300, 60}}, 40};
    // Two readings, the first with two bands, show that the scaling reaches past the first of
    // each.
    read.readings.push_back({{}, 4700, 5.0, 0.9, {{120, 51}, {150, 52}}});
    read.readings.push_back({{}, 1000, 1.0, 0.1, {{280, 59}}});

    // Positions and the body's width are all multiplied by 1.6: 100 becomes 160, a width of 40
    // becomes 64, and a band at 52 comes to 83.2, unrounded.
    const photo::PhotoResult inFrame = InFramePixels(read, 1.6);
    ASSERT_TRUE(inFrame.body.has_value());
    EXPECT_DOUBLE_EQ(inFrame.body->ends[0].x, 160);
    EXPECT_DOUBLE_EQ(inFrame.body->ends[0].y, 80);
    EXPECT_DOUBLE_EQ(inFrame.body->ends[1].x, 480);
    EXPECT_DOUBLE_EQ(inFrame.body->ends[1].y, 96);
    EXPECT_DOUBLE_EQ(inFrame.body->width, 64);
    EXPECT_DOUBLE_EQ(inFrame.readings[0].bandCentres[1].x, 240);
    EXPECT_DOUBLE_EQ(inFrame.readings[0].bandCentres[1].y, 83.2);
    EXPECT_DOUBLE_EQ(inFrame.readings[1].bandCentres[0].x, 448);
    // What was read stays as read.
    EXPECT_EQ(inFrame.readings[0].value, 4700);
    EXPECT_DOUBLE_EQ(inFrame.readings[1].confidence, 0.1);
}

}  // namespace
}  // namespace zorvane::live
