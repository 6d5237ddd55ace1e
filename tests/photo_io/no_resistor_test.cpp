// Pictures the reader must turn down with its sentence rather than a reading: nothing in them
// looks like a resistor, or they are too thin to hold one.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "case_name.h"
#include "crafted_pictures.h"
#include "photo_file.h"

namespace zorvane::photo {
namespace {

struct EmptyPictureCase {
    std::string name;
    std::function<cv::Mat()> picture;
};

void PrintTo(const EmptyPictureCase& c, std::ostream* out) {
    *out << c.name;
}

class NoResistorTest : public testing::TestWithParam<EmptyPictureCase> {};

TEST_P(NoResistorTest, SaysNoResistorWasFound) {
    const PhotoLoad load = DecodePhoto(PngFile(GetParam().picture()), "empty.png");
    ASSERT_TRUE(load.photo) << load.message;
    const PhotoResult result = ReadResistor(load.photo->View());
    EXPECT_TRUE(result.readings.empty());
    ASSERT_TRUE(result.failure);
    EXPECT_EQ(FailureText(*result.failure), "No resistor was found in the photo.");
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, NoResistorTest,
    testing::Values(
        EmptyPictureCase{"PlainGrey",
                         [] { return cv::Mat(480, 640, CV_8UC3, cv::Scalar(128, 128, 128)); }},
        EmptyPictureCase{"OnePixelWideStrip",
                         [] { return cv::Mat(50000, 1, CV_8UC3, cv::Scalar(40, 90, 160)); }},
        EmptyPictureCase{"OnePixelHighStrip",
                         [] { return cv::Mat(1, 50000, CV_8UC3, cv::Scalar(40, 90, 160)); }}),
    CaseName<EmptyPictureCase>);

}  // namespace
}  // namespace zorvane::photo
