#include "stripe_search.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include <opencv2/imgproc.hpp>

namespace zorvane::photo {
namespace {

constexpr int kAngleStepDegrees = 12;
// Ribbon widths tried, in pixels of the search image: from a body a thirtieth of the picture
// wide to one that fills a quarter of it.
constexpr int kWidths[] = {6, 9, 13, 19, 28, 40, 56};
// A ribbon is searched over four widths of length: about a body's length with its caps.
constexpr int kLengthInWidths = 4;
// Colour steps (squared Lab difference of the half-ribbon means) this large count half.
constexpr float kStepSaturation = 100.f;
// Mean side-edge strength (Lab units) at which a ribbon's sides count half.
constexpr float kSideSaturation = 3.f;
constexpr int kPeaksPerWidth = 3;
constexpr float kOutside = -1000.f;

struct Peak {
    float score;
    int x;
    int y;
};

float Saturated(float value, float half) {
    return value > 0 ? value / (value + half) : 0.f;
}

// The picture turned so that a body at a given angle lies along x. One object searches angle
// after angle, its buffers kept: memory touched for the first time costs more than the search.
class TurnedSearch {
  public:
    void Search(const cv::Mat& lab, int angle, std::vector<BodyCandidate>& out) {
        const int w = lab.cols;
        const int h = lab.rows;
        mSide = static_cast<int>(std::ceil(std::hypot(w, h)));
        mTurn = cv::getRotationMatrix2D(
            cv::Point2f(static_cast<float>(w) / 2, static_cast<float>(h) / 2), angle, 1.0);
        mTurn.at<double>(0, 2) += (mSide - w) / 2.0;
        mTurn.at<double>(1, 2) += (mSide - h) / 2.0;
        cv::warpAffine(lab, mTurned, mTurn, cv::Size(mSide, mSide), cv::INTER_LINEAR,
                       cv::BORDER_CONSTANT, cv::Scalar(kOutside, 0, 0));
        cv::invertAffineTransform(mTurn, mBack);
        Prepare();
        Collect(angle, out);
    }

  private:
    void Collect(int angle, std::vector<BodyCandidate>& out) {
        for (const int width : kWidths) {
            for (const Peak& peak : Peaks(width)) {
                const double x = peak.x;
                const double y = peak.y;
                BodyCandidate candidate;
                candidate.centre = {mBack.at<double>(0, 0) * x + mBack.at<double>(0, 1) * y +
                                        mBack.at<double>(0, 2),
                                    mBack.at<double>(1, 0) * x + mBack.at<double>(1, 1) * y +
                                        mBack.at<double>(1, 2)};
                candidate.angleDegrees = angle;
                candidate.width = width;
                candidate.score = peak.score;
                out.push_back(candidate);
            }
        }
    }

    [[nodiscard]] std::size_t At(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(mSide) +
               static_cast<std::size_t>(x);
    }

    // Running sums down each column of the colour step along x, and of the step across.
    void Prepare() {
        const auto side = static_cast<std::size_t>(mSide);
        mValid.assign(side * side, 0);
        mFirstValid.assign(side, mSide);
        mEndValid.assign(side, 0);
        for (int y = 0; y < mSide; ++y) {
            const auto* row = mTurned.ptr<cv::Vec3f>(y);
            for (int x = 0; x < mSide; ++x) {
                if (row[x][0] > kOutside / 2) {
                    mValid[At(x, y)] = 1;
                    mFirstValid[static_cast<std::size_t>(y)] =
                        std::min(mFirstValid[static_cast<std::size_t>(y)], x);
                    mEndValid[static_cast<std::size_t>(y)] = x + 1;
                }
            }
        }
        mAlong.assign((side + 1) * side * 3, 0.f);
        for (int y = 0; y < mSide; ++y) {
            const auto* row = mTurned.ptr<cv::Vec3f>(y);
            const float* above = &mAlong[static_cast<std::size_t>(y) * side * 3];
            float* here = &mAlong[static_cast<std::size_t>(y + 1) * side * 3];
            for (int x = 0; x < mSide; ++x) {
                const bool inside =
                    x > 0 && x < mSide - 1 && mValid[At(x - 1, y)] && mValid[At(x + 1, y)];
                for (int c = 0; c < 3; ++c) {
                    const float step = inside ? 0.5f * (row[x + 1][c] - row[x - 1][c]) : 0.f;
                    const auto i = static_cast<std::size_t>(x * 3 + c);
                    here[i] = above[i] + step;
                }
            }
        }
        mAcross.assign(side * (side + 1), 0.f);
        for (int y = 1; y < mSide - 1; ++y) {
            const auto* up = mTurned.ptr<cv::Vec3f>(y - 1);
            const auto* down = mTurned.ptr<cv::Vec3f>(y + 1);
            float* sums = &mAcross[static_cast<std::size_t>(y) * (side + 1)];
            for (int x = 0; x < mSide; ++x) {
                float strength = 0;
                if (mValid[At(x, y - 1)] && mValid[At(x, y + 1)]) {
                    for (int c = 0; c < 3; ++c) {
                        const float step = 0.5f * (down[x][c] - up[x][c]);
                        strength += step * step;
                    }
                    strength = std::sqrt(strength);
                }
                sums[x + 1] = sums[x] + strength;
            }
        }
    }

    // The mean colour step along x over `rows` rows from each row down, for every column: row r
    // of mHalf holds the means over rows [r, r + rows).
    void HalfSteps(int rows) {
        const auto side = static_cast<std::size_t>(mSide);
        const auto count = static_cast<std::size_t>(mSide - rows + 1);
        mHalf.resize(count * side * 3);
        const auto n = static_cast<float>(rows);
        for (std::size_t top = 0; top < count; ++top) {
            const float* a = &mAlong[top * side * 3];
            const float* b = &mAlong[(top + static_cast<std::size_t>(rows)) * side * 3];
            float* out = &mHalf[top * side * 3];
            for (std::size_t i = 0; i < side * 3; ++i) {
                out[i] = (b[i] - a[i]) / n;
            }
        }
    }

    [[nodiscard]] const float* HalfStep(int x, int top) const {
        return &mHalf[(static_cast<std::size_t>(top) * static_cast<std::size_t>(mSide) +
                       static_cast<std::size_t>(x)) *
                      3];
    }

    // The strongest mean side edge within a row of the ribbon's side, over columns [x, x + length).
    [[nodiscard]] float SideStrength(int y, int x, int length) const {
        const auto side = static_cast<std::size_t>(mSide);
        float best = 0;
        for (int row = y - 1; row <= y + 1; ++row) {
            if (row < 1 || row >= mSide - 1) {
                continue;
            }
            const float* sums = &mAcross[static_cast<std::size_t>(row) * (side + 1)];
            best = std::max(best, (sums[x + length] - sums[x]) / static_cast<float>(length));
        }
        return best;
    }

    // A column counts when its two half-ribbons step alike along x and the strips just outside
    // do not step with them: stripes that stop at the ribbon's sides.
    std::vector<Peak> Peaks(int width) {
        const int half = std::max(2, width / 2);
        const auto side = static_cast<std::size_t>(mSide);
        mColumns.assign(side * side, 0.f);
        HalfSteps(half);
        for (int y = 2 * half; y + 2 * half <= mSide; ++y) {
            // Only columns within the picture at both rows can count: the turned picture's
            // corners lie outside it.
            const auto topRow = static_cast<std::size_t>(y - 2 * half);
            const auto bottomRow = static_cast<std::size_t>(y + 2 * half - 1);
            const int from = std::max({1, mFirstValid[topRow], mFirstValid[bottomRow]});
            const int to = std::min({mSide - 1, mEndValid[topRow], mEndValid[bottomRow]});
            for (int x = from; x < to; ++x) {
                if (!mValid[At(x, y - 2 * half)] || !mValid[At(x, y + 2 * half - 1)]) {
                    continue;
                }
                const float* top = HalfStep(x, y - half);
                const float* bottom = HalfStep(x, y);
                const float inside = top[0] * bottom[0] + top[1] * bottom[1] + top[2] * bottom[2];
                if (inside <= 0) {
                    continue;
                }
                const float* above = HalfStep(x, y - 2 * half);
                const float* below = HalfStep(x, y + half);
                const float up = above[0] * top[0] + above[1] * top[1] + above[2] * top[2];
                const float down =
                    below[0] * bottom[0] + below[1] * bottom[1] + below[2] * bottom[2];
                const float value = Saturated(inside, kStepSaturation) -
                                    Saturated(up, kStepSaturation) -
                                    Saturated(down, kStepSaturation);
                if (value > 0) {
                    mColumns[At(x, y)] = value;
                }
            }
        }
        const int length = kLengthInWidths * width;
        std::vector<Peak> rows;
        std::vector<float> running(side + 1);
        for (int y = 2 * half; y + 2 * half <= mSide; ++y) {
            running[0] = 0;
            for (int x = 0; x < mSide; ++x) {
                running[static_cast<std::size_t>(x) + 1] =
                    running[static_cast<std::size_t>(x)] + mColumns[At(x, y)];
            }
            Peak best{0, -1, y};
            for (int x = 0; x + length <= mSide; ++x) {
                if (!mValid[At(x, y)] || !mValid[At(x + length - 1, y)]) {
                    continue;
                }
                float score = running[static_cast<std::size_t>(x + length)] -
                              running[static_cast<std::size_t>(x)];
                if (score <= best.score) {
                    continue;
                }
                const float sides =
                    std::min(SideStrength(y - half, x, length), SideStrength(y + half, x, length));
                score *= Saturated(sides, kSideSaturation);
                if (score > best.score) {
                    best = {score, x + length / 2, y};
                }
            }
            if (best.x >= 0) {
                rows.push_back(best);
            }
        }
        std::sort(rows.begin(), rows.end(),
                  [](const Peak& a, const Peak& b) { return a.score > b.score; });
        std::vector<Peak> kept;
        for (const Peak& peak : rows) {
            const bool near = std::any_of(kept.begin(), kept.end(), [&](const Peak& k) {
                return std::abs(k.y - peak.y) < width && std::abs(k.x - peak.x) < 3 * width;
            });
            if (!near) {
                kept.push_back(peak);
            }
            if (kept.size() >= kPeaksPerWidth) {
                break;
            }
        }
        return kept;
    }

    int mSide = 0;
    cv::Mat mTurn, mBack, mTurned;
    std::vector<unsigned char> mValid;
    // Per row, the first column within the picture and one past the last.
    std::vector<int> mFirstValid, mEndValid;
    std::vector<float> mAlong, mAcross, mColumns, mHalf;
};

}  // namespace

std::vector<BodyCandidate> FindStripedBodies(const SearchImage& image, int count) {
    // The angles are searched apart on every core: the search is most of a photo's reading time.
    constexpr int kAngles = 180 / kAngleStepDegrees;
    std::array<std::vector<BodyCandidate>, kAngles> byAngle;
    std::atomic<int> next = 0;
    const auto searchAngles = [&] {
        TurnedSearch search;
        for (int i = next++; i < kAngles; i = next++) {
            const int angle = i * kAngleStepDegrees;
            search.Search(image.lab, angle, byAngle[static_cast<std::size_t>(i)]);
        }
    };
    {
        const unsigned cores = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
        std::vector<std::jthread> helpers;
        for (unsigned t = 1; t < cores; ++t) {
            helpers.emplace_back(searchAngles);
        }
        searchAngles();
    }
    std::vector<BodyCandidate> all;
    for (const auto& found : byAngle) {
        all.insert(all.end(), found.begin(), found.end());
    }
    std::vector<BodyCandidate> kept = DistinctCandidates(std::move(all), count, 1.0);
    for (BodyCandidate& candidate : kept) {
        candidate.centre *= image.toPicture;
        candidate.width *= image.toPicture;
    }
    return kept;
}

}  // namespace zorvane::photo
