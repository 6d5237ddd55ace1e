/*
 * Turns a rectified strip into one colour per column, cuts the columns into runs of nearly
 * constant colour, and finds the colour that covers most of a range. The output of each step feeds
 * the next: column medians go into the segmentation, and its pieces, with their mean colours, into
 * the search for the dominant colour. Columns keep the strip's numbering throughout, and ranges
 * are half open. No state is kept between calls.
 */
#include "colour_profile.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zorvane::photo {
namespace {

// A cut costs this many times the columns' noise variance: about one clear band edge.
constexpr double kCutCostInNoise = 80;
// A single odd column cannot become a piece of its own.
constexpr int kShortestPiece = 2;
// Keeps cuts from becoming free on a perfectly even strip: the least cut cost is 80 * 0.8 * 0.8 =
// 51.2.
constexpr double kLeastNoise = 0.8;
constexpr int kModeSteps = 5;

// The median distance between neighbouring columns. Band edges make large steps, but they are few
// beside the steps within runs, so they hardly move it. Fewer than two columns give the floor.
double Noise(const std::vector<cv::Vec3f>& colours, int begin, int end) {
    std::vector<float> steps;
    for (int x = begin + 1; x < end; ++x) {
        steps.push_back(ColourDistance(colours[static_cast<std::size_t>(x)],
                                       colours[static_cast<std::size_t>(x - 1)]));
    }
    if (steps.empty()) {
        return kLeastNoise;
    }
    std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(steps.size() / 2),
                     steps.end());
    return std::max(kLeastNoise, static_cast<double>(steps[steps.size() / 2]));
}

// Zero or negative when the piece lies outside [begin, end).
int Overlap(const ColourPiece& piece, int begin, int end) {
    return std::min(piece.end, end) - std::max(piece.start, begin);
}

}  // namespace

float ColourDistance(const cv::Vec3f& a, const cv::Vec3f& b) {
    const cv::Vec3f d = a - b;
    return std::sqrt(d.dot(d));
}

std::vector<cv::Vec3f> ColumnColours(const AxisStrip& strip, double top, double bottom) {
    const double width = bottom - top;
    const double middle = 0.5 * (top + bottom);
    // For rows 10 to 50 the middle is 30 and a quarter of the width 10, so rows 20 to 40 are used,
    // both included. The clamps keep them inside the strip.
    const int first = std::max(0, static_cast<int>(std::lround(middle - 0.25 * width)));
    const int last =
        std::min(strip.lab.rows - 1, static_cast<int>(std::lround(middle + 0.25 * width)));
    std::vector<cv::Vec3f> colours(static_cast<std::size_t>(strip.lab.cols));
    std::vector<float> channel[3];
    for (int x = 0; x < strip.lab.cols; ++x) {
        for (auto& values : channel) {
            values.clear();
        }
        for (int y = first; y <= last; ++y) {
            const cv::Vec3f& lab = strip.lab.at<cv::Vec3f>(y, x);
            for (int c = 0; c < 3; ++c) {
                channel[c].push_back(lab[c]);
            }
        }
        cv::Vec3f median(0, 0, 0);
        // With no rows in range the channels are empty and the column stays (0, 0, 0).
        for (int c = 0; c < 3 && !channel[c].empty(); ++c) {
            auto& values = channel[c];
            std::nth_element(values.begin(),
                             values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2),
                             values.end());
            median[c] = values[values.size() / 2];
        }
        colours[static_cast<std::size_t>(x)] = median;
    }
    return colours;
}

// Finds the cheapest segmentation exactly, by dynamic programming over the end of the last piece;
// the time grows with the square of the column count. The range must lie within colours, and one
// shorter than the shortest piece gives no pieces.
std::vector<ColourPiece> ConstantPieces(const std::vector<cv::Vec3f>& colours, int begin, int end) {
    const int n = end - begin;
    if (n < kShortestPiece) {
        return {};
    }
    const double noise = Noise(colours, begin, end);
    // With noise 1 a cut costs 80. Splitting two even runs of 10 columns whose colours differ by d
    // saves 10 * 10 / 20 * d * d, so the cut pays once d exceeds 4.
    const double cutCost = kCutCostInNoise * noise * noise;
    const auto size = static_cast<std::size_t>(n) + 1;
    std::vector<double> sum[3], squares(size, 0.0);
    for (auto& s : sum) {
        s.assign(size, 0.0);
    }
    // Running sums with a leading zero: entry k covers the first k columns, so the total of any
    // run is one subtraction.
    for (int i = 0; i < n; ++i) {
        const cv::Vec3f& c = colours[static_cast<std::size_t>(begin + i)];
        const auto k = static_cast<std::size_t>(i);
        double square = 0;
        for (int channel = 0; channel < 3; ++channel) {
            sum[channel][k + 1] = sum[channel][k] + c[channel];
            square += static_cast<double>(c[channel]) * c[channel];
        }
        squares[k + 1] = squares[k] + square;
    }
    // Squared distance of a run's columns from their mean, as the sum of squares less total
    // squared over count in each channel. Values 1 and 3 in one channel give 10 - 16 / 2 = 2.
    const auto cost = [&](std::size_t from, std::size_t to) {
        const auto count = static_cast<double>(to - from);
        double spread = squares[to] - squares[from];
        for (const auto& s : sum) {
            const double total = s[to] - s[from];
            spread -= total * total / count;
        }
        return spread;
    };
    std::vector<double> best(size, std::numeric_limits<double>::infinity());
    std::vector<std::size_t> previous(size, 0);
    // Cancels the charge on the first piece, so k pieces pay for k - 1 cuts.
    best[0] = -cutCost;
    for (std::size_t to = kShortestPiece; to < size; ++to) {
        for (std::size_t from = 0; from + kShortestPiece <= to; ++from) {
            // No segmentation ends here: one column, for example, is too short to be a piece.
            if (!std::isfinite(best[from])) {
                continue;
            }
            const double value = best[from] + cost(from, to) + cutCost;
            if (value < best[to]) {
                best[to] = value;
                previous[to] = from;
            }
        }
    }
    std::vector<ColourPiece> pieces;
    // Follows the chosen starts back from the last column. Each start lies at least two columns
    // before its end, so the walk reaches 0; the pieces come out last first and are reversed
    // below.
    for (std::size_t to = size - 1; to > 0;) {
        const std::size_t from = previous[to];
        const auto count = static_cast<double>(to - from);
        ColourPiece piece;
        piece.start = begin + static_cast<int>(from);
        piece.end = begin + static_cast<int>(to);
        for (int channel = 0; channel < 3; ++channel) {
            piece.lab[channel] =
                static_cast<float>((sum[channel][to] - sum[channel][from]) / count);
        }
        pieces.push_back(piece);
        to = from;
    }
    std::reverse(pieces.begin(), pieces.end());
    return pieces;
}

// Starts a mean shift from each piece that overlaps the range and keeps the mode covering most
// columns; on a tie the earlier seed stays. If no piece overlaps, the result is (0, 0, 0).
cv::Vec3f DominantColour(const std::vector<ColourPiece>& pieces, int begin, int end,
                         float tolerance) {
    cv::Vec3f best(0, 0, 0);
    double bestCover = -1;
    for (const ColourPiece& seed : pieces) {
        if (Overlap(seed, begin, end) <= 0) {
            continue;
        }
        cv::Vec3f mode = seed.lab;
        for (int step = 0; step < kModeSteps; ++step) {
            cv::Vec3f total(0, 0, 0);
            double cover = 0;
            for (const ColourPiece& piece : pieces) {
                const int overlap = Overlap(piece, begin, end);
                if (overlap > 0 && ColourDistance(piece.lab, mode) < tolerance) {
                    // Pieces count by their columns inside the range. With tolerance 10, 30
                    // columns of lightness 60 and 10 of lightness 64, otherwise alike, move the
                    // mode to 61.
                    total += piece.lab * static_cast<float>(overlap);
                    cover += overlap;
                }
            }
            // The mean has moved out of reach of every piece, so the last mode is kept.
            if (cover <= 0) {
                break;
            }
            mode = total / static_cast<float>(cover);
        }
        // Counted afresh, because the last step may have moved the mode after its cover was
        // summed.
        double cover = 0;
        for (const ColourPiece& piece : pieces) {
            const int overlap = Overlap(piece, begin, end);
            if (overlap > 0 && ColourDistance(piece.lab, mode) < tolerance) {
                cover += overlap;
            }
        }
        if (cover > bestCover) {
            bestCover = cover;
            best = mode;
        }
    }
    return best;
}

}  // namespace zorvane::photo
