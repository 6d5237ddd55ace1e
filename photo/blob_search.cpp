/*
 * Finds thick patches by smoothing the Lab channels with discs of three radii, so that thinner
 * lines vanish, and measuring how far each pixel then lies from the median colour around it. Each
 * radius yields its own map, which Otsu's threshold splits into connected patches. A patch's
 * moments give its centre, axis and width. The patches of all radii go into one list, and
 * DistinctCandidates settles which guess stands for each place.
 */
#include "blob_search.h"

#include <algorithm>
#include <cmath>

#include <opencv2/imgproc.hpp>

namespace zorvane::photo {
namespace {

// Radii of the discs that wipe out thinner lines, in pixels of the search image.
constexpr int kRadii[] = {3, 5, 8};
constexpr int kSmallestArea = 30;
constexpr double kChromaWeight = 2.0;

// How far each pixel lies from its surroundings once structures thinner than the disc are gone.
cv::Mat Distinctness(const std::vector<cv::Mat>& channels, int radius) {
    const cv::Mat disc =
        cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(2 * radius + 1, 2 * radius + 1));
    cv::Mat sum = cv::Mat::zeros(channels.front().size(), CV_32F);
    for (std::size_t c = 0; c < channels.size(); ++c) {
        cv::Mat opened, openedClosed, closed, closedOpened;
        cv::morphologyEx(channels[c], opened, cv::MORPH_OPEN, disc);
        cv::morphologyEx(opened, openedClosed, cv::MORPH_CLOSE, disc);
        cv::morphologyEx(channels[c], closed, cv::MORPH_CLOSE, disc);
        cv::morphologyEx(closed, closedOpened, cv::MORPH_OPEN, disc);
        // Opening first and closing first push fine texture towards opposite extremes, so their
        // mean favours neither dark nor bright.
        const cv::Mat smooth = 0.5 * (openedClosed + closedOpened);
        double low = 0, high = 0;
        cv::minMaxLoc(smooth, &low, &high);
        cv::Mat bytes;
        // medianBlur takes windows wider than 5 only in 8 bits, so the channel is stretched to
        // 0..255 and mapped back afterwards. The floor of 1e-6 keeps a flat channel from dividing
        // by zero.
        smooth.convertTo(bytes, CV_8U, 255.0 / std::max(high - low, 1e-6),
                         -low * 255.0 / std::max(high - low, 1e-6));
        cv::Mat surroundings;
        // The window is 19 pixels wide for radius 3 and 49 for radius 8; a patch filling less than
        // half of it hardly moves the median.
        cv::medianBlur(bytes, surroundings, 2 * (3 * radius) + 1);
        surroundings.convertTo(surroundings, CV_32F, (high - low) / 255.0, low);
        const cv::Mat difference = smooth - surroundings;
        sum += difference.mul(difference) * (c == 0 ? 1.0 : kChromaWeight);
    }
    cv::sqrt(sum, sum);
    return sum;
}

}  // namespace

std::vector<BodyCandidate> FindThickBlobs(const SearchImage& image, int count) {
    std::vector<cv::Mat> channels;
    cv::split(image.lab, channels);
    std::vector<BodyCandidate> all;
    for (const int radius : kRadii) {
        const cv::Mat distinct = Distinctness(channels, radius);
        double highest = 0;
        cv::minMaxLoc(distinct, nullptr, &highest);
        cv::Mat bytes, mask;
        distinct.convertTo(bytes, CV_8U, 255.0 / std::max(highest, 1e-6));
        cv::threshold(bytes, mask, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
        cv::Mat labels, stats, centres;
        const int found = cv::connectedComponentsWithStats(mask, labels, stats, centres);
        // Label 0 is the background.
        for (int i = 1; i < found; ++i) {
            const int area = stats.at<int>(i, cv::CC_STAT_AREA);
            if (area < kSmallestArea) {
                continue;
            }
            const cv::Mat blob = labels == i;
            const cv::Moments m = cv::moments(blob, true);
            // Central moments over the area are variances. A filled ellipse's full axis is 4
            // standard deviations, so a variance of 100 gives a length of 40.
            const double xx = m.mu20 / m.m00, yy = m.mu02 / m.m00, xy = m.mu11 / m.m00;
            const double spread = std::sqrt(0.25 * (xx - yy) * (xx - yy) + xy * xy);
            const double major = 0.5 * (xx + yy) + spread, minor = 0.5 * (xx + yy) - spread;
            const double length = 4 * std::sqrt(std::max(major, 1e-6));
            const double width = 4 * std::sqrt(std::max(minor, 1e-6));
            const double elongation = length / std::max(width, 1.0);
            // The length stays 0, which makes Measure settle the ends itself.
            BodyCandidate candidate;
            candidate.centre = {m.m10 / m.m00 * image.toPicture, m.m01 / m.m00 * image.toPicture};
            candidate.angleDegrees = 0.5 * std::atan2(2 * xy, xx - yy) * 180 / CV_PI;
            candidate.width = width * image.toPicture;
            candidate.score = cv::mean(distinct, blob)[0] * std::sqrt(static_cast<double>(area)) *
                              (elongation > 1.5 && elongation < 7 ? 1.0 : 0.3);
            all.push_back(candidate);
        }
    }
    return DistinctCandidates(std::move(all), count, 0.5);
}

}  // namespace zorvane::photo
