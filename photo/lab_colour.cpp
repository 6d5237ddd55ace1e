#include "lab_colour.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace zorvane::photo {
namespace {

// A curve on [0, 1] read between evenly spaced points: within a few thousandths of a Lab unit of
// the formula, from a table small enough to stay in the processor's nearest cache.
class Curve {
  public:
    template <typename Formula>
    explicit Curve(Formula formula) {
        for (int i = 0; i <= kSteps; ++i) {
            mValues[static_cast<std::size_t>(i)] =
                static_cast<float>(formula(static_cast<double>(i) / kSteps));
        }
    }

    float operator()(float t) const {
        const float at = std::clamp(t, 0.f, 1.f) * kSteps;
        const int i = std::min(static_cast<int>(at), kSteps - 1);
        const float share = at - static_cast<float>(i);
        const auto k = static_cast<std::size_t>(i);
        return mValues[k] + share * (mValues[k + 1] - mValues[k]);
    }

  private:
    static constexpr int kSteps = 4096;
    std::array<float, kSteps + 1> mValues{};
};

constexpr double kLabEdge = 0.008856;

// sRGB's encoded 16-bit value to linear light, read between every sixteenth value: integer
// steps only, no clamping.
class LinearLight {
  public:
    LinearLight() {
        for (std::size_t i = 0; i < mValues.size(); ++i) {
            const double v = static_cast<double>(i * kStep) / 65535;
            mValues[i] =
                static_cast<float>(v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
        }
    }

    float operator()(std::uint16_t v) const {
        const std::size_t i = v / kStep;
        const float share = static_cast<float>(v % kStep) * (1.f / kStep);
        return mValues[i] + share * (mValues[i + 1] - mValues[i]);
    }

  private:
    static constexpr std::size_t kStep = 16;
    std::array<float, 65536 / kStep + 1> mValues{};
};

const LinearLight& Linear() {
    static const LinearLight curve;
    return curve;
}

// Lab's cube root, straight near black.
const Curve& LabCurve() {
    static const Curve curve(
        [](double t) { return t > kLabEdge ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; });
    return curve;
}

}  // namespace

cv::Mat BgrToLab(const cv::Mat& bgr) {
    CV_Assert(bgr.type() == CV_16UC3);
    const LinearLight& linear = Linear();
    const Curve& f = LabCurve();
    cv::Mat lab(bgr.size(), CV_32FC3);
    for (int y = 0; y < bgr.rows; ++y) {
        const auto* in = bgr.ptr<cv::Vec3w>(y);
        auto* out = lab.ptr<cv::Vec3f>(y);
        for (int x = 0; x < bgr.cols; ++x) {
            const float b = linear(in[x][0]), g = linear(in[x][1]), r = linear(in[x][2]);
            // sRGB to XYZ, each row divided by the D65 white's own X, Y, Z: white is 1, 1, 1.
            const float fx = f((0.412453f * r + 0.357580f * g + 0.180423f * b) / 0.950456f);
            const float y1 = 0.212671f * r + 0.715160f * g + 0.072169f * b;
            const float fy = f(y1);
            const float fz = f((0.019334f * r + 0.119193f * g + 0.950227f * b) / 1.088754f);
            out[x] = {y1 > kLabEdge ? 116.f * fy - 16.f : 903.3f * y1, 500.f * (fx - fy),
                      200.f * (fy - fz)};
        }
    }
    return lab;
}

}  // namespace zorvane::photo
