// The annotated photo: the body's outline and a mark beside each band of the best reading are
// drawn where the result says, the photo elsewhere is left as it was, and the caption is there.

#include <gtest/gtest.h>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include "photo_annotation.h"

namespace zorvane::photo {
namespace {

const cv::Scalar kGrey(128, 128, 128);

// A body lying along y = 150 from x = 100 to x = 300, 60 pixels wide, with four bands.
PhotoResult ReadBody() {
    PhotoResult result;
    result.body = BodyOutline{{PixelPoint{100, 150}, PixelPoint{300, 150}}, 60};
    PhotoReading reading;
    reading.bands = {IecColour::Yellow, IecColour::Violet, IecColour::Red, IecColour::Gold};
    reading.value = 4'700'000;
    reading.tolerancePercent = 5;
    reading.confidence = 0.9;
    reading.bandCentres = {{130, 150}, {170, 150}, {210, 150}, {270, 150}};
    result.readings.push_back(reading);
    return result;
}

class PhotoAnnotationTest : public testing::Test {
  protected:
    PhotoAnnotationTest() : mPhoto(300, 400, CV_8UC3, kGrey) {}

    [[nodiscard]] cv::Mat Annotated(const PhotoResult& result) const {
        const ImageView view{mPhoto.data, mPhoto.cols, mPhoto.rows,
                             static_cast<std::ptrdiff_t>(mPhoto.step)};
        const std::vector<std::uint8_t> png = AnnotatedPhotoPng(view, result);
        return cv::imdecode(png, cv::IMREAD_COLOR);
    }

  private:
    cv::Mat mPhoto;
};

bool Marked(const cv::Mat& picture, int x, int y) {
    const auto& pixel = picture.at<cv::Vec3b>(y, x);
    return pixel[0] > 200 && pixel[1] < 60 && pixel[2] > 200;
}

bool Untouched(const cv::Mat& picture, int x, int y) {
    return picture.at<cv::Vec3b>(y, x) == cv::Vec3b(128, 128, 128);
}

TEST_F(PhotoAnnotationTest, OutlinesTheBodyAndMarksEachBandBesideIt) {
    const cv::Mat picture = Annotated(ReadBody());
    ASSERT_EQ(picture.size(), cv::Size(400, 300));
    // The outline's four sides.
    EXPECT_TRUE(Marked(picture, 200, 120));
    EXPECT_TRUE(Marked(picture, 200, 180));
    EXPECT_TRUE(Marked(picture, 100, 150));
    EXPECT_TRUE(Marked(picture, 300, 150));
    // Inside the body, the bands stay as they are.
    EXPECT_TRUE(Untouched(picture, 200, 150));
    EXPECT_TRUE(Untouched(picture, 130, 150));
    // A mark above each band, nothing above the gaps between them.
    for (const int x : {130, 170, 210, 270}) {
        EXPECT_TRUE(Marked(picture, x, 103)) << x;
    }
    for (const int x : {150, 240}) {
        EXPECT_TRUE(Untouched(picture, x, 103)) << x;
    }
    // Far from the body the photo is as it was.
    EXPECT_TRUE(Untouched(picture, 380, 280));
}

TEST_F(PhotoAnnotationTest, CaptionsThePhotoInItsTopLeftCorner) {
    const cv::Mat picture = Annotated(ReadBody());
    EXPECT_EQ(picture.at<cv::Vec3b>(1, 1), cv::Vec3b(0, 0, 0));
    cv::Mat caption = picture(cv::Rect(0, 0, 200, 12));
    cv::Mat white;
    cv::inRange(caption, cv::Scalar(200, 200, 200), cv::Scalar(255, 255, 255), white);
    EXPECT_GT(cv::countNonZero(white), 20);
}

TEST_F(PhotoAnnotationTest, WithoutABodyOnlyTheCaptionIsDrawn) {
    PhotoResult result;
    result.failure = ReadFailure::NoResistor;
    const cv::Mat picture = Annotated(result);
    cv::Mat marked;
    cv::inRange(picture, cv::Scalar(200, 0, 200), cv::Scalar(255, 60, 255), marked);
    EXPECT_EQ(cv::countNonZero(marked), 0);
    EXPECT_EQ(picture.at<cv::Vec3b>(1, 1), cv::Vec3b(0, 0, 0));
    EXPECT_TRUE(Untouched(picture, 200, 150));
}

}  // namespace
}  // namespace zorvane::photo
