#include "silhouette_search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include <opencv2/imgproc.hpp>

namespace zorvane::photo {
namespace {

// The border ring that stands for the background, as a share of the picture's short side.
constexpr double kBorderShare = 0.06;
constexpr int kBorderSamples = 256;
// A pixel is measured against its third nearest border colour, so that a lead or a speck
// crossing the border does not pass for background.
constexpr std::size_t kNearestKept = 3;
// Light counts half: shading and glare change it more than they change colour.
constexpr float kLightWeight = 0.5f;
// Radii of the discs that close a body over its dark bands and then wipe out lines thinner than
// a body, in pixels of the search image.
constexpr int kRadii[] = {2, 4, 7};
constexpr int kSmallestArea = 30;
constexpr double kSmallestWidth = 2;
constexpr double kFewestLengths = 1.8;
constexpr double kMostLengths = 6;
// A shape that covers this share of the picture is background the border did not show.
constexpr double kLargestShare = 0.4;
constexpr double kMisfit = 0.3;

cv::Vec3f Weighted(const cv::Vec3f& lab) {
    return {lab[0] * kLightWeight, lab[1], lab[2]};
}

std::vector<cv::Vec3f> BorderColours(const cv::Mat& lab) {
    const int ring = std::max(2, static_cast<int>(kBorderShare * std::min(lab.cols, lab.rows)));
    std::vector<cv::Vec3f> ringColours;
    for (int y = 0; y < lab.rows; ++y) {
        const auto* row = lab.ptr<cv::Vec3f>(y);
        const bool edgeRow = y < ring || y >= lab.rows - ring;
        for (int x = 0; x < lab.cols; ++x) {
            if (edgeRow || x < ring || x >= lab.cols - ring) {
                ringColours.push_back(Weighted(row[x]));
            }
        }
    }
    const std::size_t step = std::max<std::size_t>(1, ringColours.size() / kBorderSamples);
    std::vector<cv::Vec3f> samples;
    for (std::size_t i = 0; i < ringColours.size(); i += step) {
        samples.push_back(ringColours[i]);
    }
    return samples;
}

// Per pixel, how far its colour lies from the background's colours.
cv::Mat Strangeness(const cv::Mat& lab) {
    const std::vector<cv::Vec3f> border = BorderColours(lab);
    cv::Mat distance(lab.size(), CV_32F, cv::Scalar(0));
    if (border.size() < kNearestKept) {
        return distance;
    }
    // The border's channels apart, so that the distances to all of it are computed side by side.
    std::array<std::vector<float>, 3> channels;
    for (std::size_t c = 0; c < 3; ++c) {
        for (const cv::Vec3f& sample : border) {
            channels[c].push_back(sample[static_cast<int>(c)]);
        }
    }
    std::vector<float> squared(border.size());
    for (int y = 0; y < lab.rows; ++y) {
        const auto* row = lab.ptr<cv::Vec3f>(y);
        auto* out = distance.ptr<float>(y);
        for (int x = 0; x < lab.cols; ++x) {
            const cv::Vec3f here = Weighted(row[x]);
            for (std::size_t i = 0; i < squared.size(); ++i) {
                const float d0 = here[0] - channels[0][i];
                const float d1 = here[1] - channels[1][i];
                const float d2 = here[2] - channels[2][i];
                squared[i] = d0 * d0 + d1 * d1 + d2 * d2;
            }
            std::array<float, kNearestKept> nearest;
            nearest.fill(std::numeric_limits<float>::max());
            for (const float value : squared) {
                if (value < nearest.back()) {
                    nearest.back() = value;
                    std::sort(nearest.begin(), nearest.end());
                }
            }
            out[x] = std::sqrt(nearest.back());
        }
    }
    cv::GaussianBlur(distance, distance, cv::Size(), 1.0);
    return distance;
}

}  // namespace

std::vector<BodyCandidate> FindSilhouettes(const SearchImage& image, int count) {
    const cv::Mat strange = Strangeness(image.lab);
    double highest = 0;
    cv::minMaxLoc(strange, nullptr, &highest);
    if (highest <= 0) {
        return {};
    }
    cv::Mat bytes, mask;
    strange.convertTo(bytes, CV_8U, 255.0 / highest);
    cv::threshold(bytes, mask, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
    const double pictureArea = static_cast<double>(image.lab.total());
    std::vector<BodyCandidate> all;
    for (const int radius : kRadii) {
        const cv::Mat disc =
            cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(2 * radius + 1, 2 * radius + 1));
        cv::Mat shapes;
        cv::morphologyEx(mask, shapes, cv::MORPH_CLOSE, disc);
        cv::morphologyEx(shapes, shapes, cv::MORPH_OPEN, disc);
        cv::Mat labels, stats, centres;
        const int found = cv::connectedComponentsWithStats(shapes, labels, stats, centres);
        for (int i = 1; i < found; ++i) {
            const int area = stats.at<int>(i, cv::CC_STAT_AREA);
            if (area < kSmallestArea) {
                continue;
            }
            const cv::Mat shape = labels == i;
            std::vector<cv::Point> points;
            cv::findNonZero(shape, points);
            const cv::RotatedRect box = cv::minAreaRect(points);
            const bool wide = box.size.width >= box.size.height;
            const double length = wide ? box.size.width : box.size.height;
            const double width = wide ? box.size.height : box.size.width;
            if (width < kSmallestWidth) {
                continue;
            }
            const double lengths = length / width;
            double fit = lengths >= kFewestLengths && lengths <= kMostLengths ? 1.0 : kMisfit;
            if (area > kLargestShare * pictureArea) {
                fit *= kMisfit;
            }
            const double solidity = area / std::max(1.0, length * width);
            BodyCandidate candidate;
            candidate.centre = cv::Point2d(box.center) * image.toPicture;
            candidate.angleDegrees = wide ? box.angle : box.angle + 90;
            candidate.width = width * image.toPicture;
            candidate.length = length * image.toPicture;
            candidate.score = fit * solidity * std::sqrt(static_cast<double>(area)) *
                              cv::mean(strange, shape)[0];
            all.push_back(candidate);
        }
    }
    return DistinctCandidates(std::move(all), count, 0.5);
}

}  // namespace zorvane::photo
