/*
 * Picks the runs of a body that may be bands and prepares their numbers for the colour model. The
 * pieces are walked once in order: those near the body's colour, faint ones at the ends and narrow
 * blends between neighbours drop out, and touching runs of similar colour merge. A surplus is cut
 * by contrast, while the order along the body is kept. Only then are the Lab colours converted to
 * light and colour, beside the body's own and relative to it.
 */
#include "candidate_bands.h"

#include <algorithm>
#include <cmath>

namespace zorvane::photo {
namespace {

constexpr double kJoinTolerance = 9;
constexpr double kLeastContrast = 5;
// A run at either end of the body is a cap's shading unless it stands out this much.
constexpr double kEndContrast = 12;
constexpr int kNarrowest = 2;
constexpr std::size_t kMostCandidates = 9;
// A run this narrow whose colour lies between its neighbours' is the blur of the edge between
// them, not a band: a sharp camera shows such edges as runs of their own.
constexpr int kWidestEdge = 3;
constexpr double kEdgeTolerance = 0.25;
// Floor for each linear channel: it keeps the sum above zero, so the logarithm and the divisions
// in LightAndColourOfLinear stay finite.
constexpr double kDarkest = 1e-4;

double Distance(const std::array<double, 3>& a, const std::array<double, 3>& b) {
    double sum = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        sum += (a[i] - b[i]) * (a[i] - b[i]);
    }
    return std::sqrt(sum);
}

// Lab (D65) to linear sRGB.
std::array<double, 3> LinearRgb(const std::array<double, 3>& lab) {
    const double fy = (lab[0] + 16) / 116, fx = fy + lab[1] / 500, fz = fy - lab[2] / 200;
    const auto cube = [](double t) {
        constexpr double edge = 6.0 / 29;
        // The cube and the straight part meet at 6/29, where both give about 0.00886.
        return t > edge ? t * t * t : 3 * edge * edge * (t - 4.0 / 29);
    };
    const double x = 0.950456 * cube(fx), y = cube(fy), z = 1.088754 * cube(fz);
    const std::array<double, 3> rgb = {3.240479 * x - 1.53715 * y - 0.498535 * z,
                                       -0.969256 * x + 1.875991 * y + 0.041556 * z,
                                       0.055648 * x - 0.204043 * y + 1.057311 * z};
    return {std::max(rgb[0], kDarkest), std::max(rgb[1], kDarkest), std::max(rgb[2], kDarkest)};
}

// Whether the piece's colour lies on the way from the colour before it to the colour after it.
bool IsEdgeBlur(const PieceEvidence& before, const PieceEvidence& piece,
                const PieceEvidence& after) {
    if (piece.end - piece.start > kWidestEdge) {
        return false;
    }
    std::array<double, 3> way{}, offset{};
    double length = 0, along = 0;
    for (std::size_t c = 0; c < 3; ++c) {
        way[c] = after.lab[c] - before.lab[c];
        offset[c] = piece.lab[c] - before.lab[c];
        length += way[c] * way[c];
        along += way[c] * offset[c];
    }
    // Neighbours of identical colour have no way between them, so the piece is no blur; this also
    // avoids dividing by zero.
    if (length <= 0) {
        return false;
    }
    // Where the piece falls along the way, 0 at the colour before and 1 at the colour after.
    // Lightness 80, 50, 20 gives 0.5.
    const double share = along / length;
    if (share <= 0 || share >= 1) {
        return false;
    }
    std::array<double, 3> nearest{};
    for (std::size_t c = 0; c < 3; ++c) {
        nearest[c] = before.lab[c] + share * way[c];
    }
    // The permitted distance grows with the step between the neighbours: a step of 60 allows less
    // than 15.
    return Distance(piece.lab, nearest) < kEdgeTolerance * std::sqrt(length);
}

}  // namespace

// The sum must be above zero. Channels 0.2, 0.1, 0.1 give log 0.4, 5 and 2.5; halving all three
// changes only the first number.
std::array<double, 3> LightAndColourOfLinear(const std::array<double, 3>& rgb) {
    const double sum = rgb[0] + rgb[1] + rgb[2];
    return {std::log(sum), rgb[0] / sum * 10, rgb[1] / sum * 10};
}

std::array<double, 3> LightAndColour(const std::array<double, 3>& lab) {
    return LightAndColourOfLinear(LinearRgb(lab));
}

std::vector<CandidateBand> CandidateBands(const BodyEvidence& body) {
    std::vector<CandidateBand> runs;
    for (std::size_t i = 0; i < body.pieces.size(); ++i) {
        const PieceEvidence& piece = body.pieces[i];
        const double contrast = Distance(piece.lab, body.bodyLab);
        if (contrast < kLeastContrast) {
            continue;
        }
        const bool atEnd = i == 0 || i + 1 == body.pieces.size();
        if (atEnd && contrast < kEndContrast) {
            continue;
        }
        // Testing atEnd first keeps both neighbour indices in range.
        if (!atEnd && IsEdgeBlur(body.pieces[i - 1], piece, body.pieces[i + 1])) {
            continue;
        }
        // The runs must touch: a piece dropped between them leaves a gap and keeps them apart.
        if (!runs.empty() && runs.back().end == piece.start &&
            Distance(runs.back().lab, piece.lab) < kJoinTolerance) {
            CandidateBand& joined = runs.back();
            // Colours are averaged by width: 6 columns of lightness 40 and 2 of 48 join at 42.
            const double a = joined.end - joined.start, b = piece.end - piece.start;
            for (std::size_t c = 0; c < 3; ++c) {
                joined.lab[c] = (joined.lab[c] * a + piece.lab[c] * b) / (a + b);
            }
            joined.end = piece.end;
            // The mean colour has moved, and the cut to nine ranks by this contrast.
            joined.contrast = Distance(joined.lab, body.bodyLab);
            continue;
        }
        // Checked after joining, so a single column can still widen the run before it but cannot
        // start one.
        if (piece.end - piece.start < kNarrowest) {
            continue;
        }
        CandidateBand band;
        band.start = piece.start;
        band.end = piece.end;
        band.lab = piece.lab;
        band.contrast = contrast;
        runs.push_back(band);
    }
    if (runs.size() > kMostCandidates) {
        std::vector<double> contrasts;
        for (const auto& run : runs) {
            contrasts.push_back(run.contrast);
        }
        std::sort(contrasts.begin(), contrasts.end(), std::greater<>());
        // The ninth greatest contrast. Ties with it could let more than nine through, so the loop
        // also checks the size.
        const double least = contrasts[kMostCandidates - 1];
        std::vector<CandidateBand> kept;
        for (const auto& run : runs) {
            if (run.contrast >= least && kept.size() < kMostCandidates) {
                kept.push_back(run);
            }
        }
        runs = std::move(kept);
    }
    const auto own = LightAndColour(body.bodyLab);
    for (CandidateBand& band : runs) {
        const auto seen = LightAndColour(band.lab);
        band.colour = {seen[0], seen[1], seen[2], own[0], own[1], own[2]};
        // The first number is a difference of logarithms, so a band half as bright as the body
        // gets about -0.69.
        band.againstBody = {seen[0] - own[0], seen[1] - own[1], seen[2] - own[2]};
    }
    return runs;
}

}  // namespace zorvane::photo
