#include "search_image.h"

#include <algorithm>

#include <opencv2/imgproc.hpp>

#include "lab_colour.h"

namespace zorvane::photo {
namespace {

// Long enough to see the bands of a body a tenth of the picture long, short enough to search
// every angle and width in a few tens of milliseconds.
constexpr double kSearchLongSide = 200;

}  // namespace

SearchImage MakeSearchImage(const ImagePyramid& pyramid) {
    const double longSide = std::max(pyramid.Width(), pyramid.Height());
    double levelFactor = 1;
    const cv::Mat& level = pyramid.LevelFor(longSide / kSearchLongSide, levelFactor);
    const double factor = kSearchLongSide / std::max(level.cols, level.rows);
    cv::Mat small;
    cv::resize(level, small, cv::Size(), factor, factor, cv::INTER_AREA);
    SearchImage image;
    image.lab = BgrToLab(small);
    image.toPicture = 1 / (factor * levelFactor);
    return image;
}

}  // namespace zorvane::photo
