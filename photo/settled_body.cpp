/*
 * Fits a box round a body in the picture by sampling a strip along its axis and measuring that
 * strip. BodyRows finds the long sides from rows whose colours change together, SideEvidence and
 * BodyExtent find the ends from edges along both sides, and Judge turns the result into traits and
 * a score. SettleBody repeats this from a rough guess, feeding each round's centre, angle and
 * width into the next. BodyBetween is given the two ends and so searches only for the rows.
 * Positions within a strip are in samples and must be converted before they meet picture pixels.
 */
#include "settled_body.h"

#include <algorithm>
#include <cmath>

#include "colour_profile.h"

namespace zorvane::photo {
namespace {

// Strips are sampled with the body's width across this many samples.
constexpr double kSamplesPerWidth = 32;
// At 32 samples per width the strip is 256 samples long and 128 high, whatever the body's size, so
// the limits in samples below hold for all bodies.
constexpr double kStripLengthInWidths = 8;
constexpr double kStripHeightInWidths = 4;
// Degrees added to the current angle.
constexpr double kAngleTries[] = {-6, -3, 0, 3, 6};
// Rows whose colour steps follow the middle row's this closely belong to the body.
constexpr double kRowAgreement = 0.3;
constexpr int kSettleRounds = 3;
constexpr float kBodyTolerance = 9.f;
constexpr float kStrongBand = 12.f;
// In picture pixels; it also keeps the division for the sampling density away from zero.
constexpr double kSmallestWidth = 4;

// In degrees, taken from the strip itself, so it includes the turn that was chosen for it.
double Angle(const AxisStrip& strip) {
    return std::atan2(strip.along.y, strip.along.x) * 180.0 / CV_PI;
}

// The top and bottom rows both belong to the body. The agreement is a sum weighted by contrast,
// not a fraction of 1.
struct Rows {
    double top = 0;
    double bottom = 0;
    double agreement = 0;
};

// The columns of a strip whose colour steps tell the body's rows: its middle, where the body lies.
const cv::Range kRowColumns(static_cast<int>(2.5 * kSamplesPerWidth),
                            static_cast<int>(5.5 * kSamplesPerWidth));

// The body's rows: those whose colour steps along the strip follow the middle rows' steps, as
// bands that run straight across the body do. `lab` holds the strip's kRowColumns.
Rows BodyRows(const cv::Mat& lab) {
    const int columns = lab.cols, rows = lab.rows, middle = rows / 2;
    const int band = std::max(1, static_cast<int>(kSamplesPerWidth / 6));
    // A colour step needs a neighbour on both sides. The zero agreement returned here is what
    // callers take as no body found.
    if (columns < 3) {
        return {};
    }
    std::vector<cv::Vec3f> reference(static_cast<std::size_t>(columns));
    std::vector<float> channel[3];
    for (int x = 0; x < columns; ++x) {
        for (auto& values : channel) {
            values.clear();
        }
        for (int y = middle - band; y <= middle + band; ++y) {
            for (int c = 0; c < 3; ++c) {
                channel[c].push_back(lab.at<cv::Vec3f>(y, x)[c]);
            }
        }
        // The median of the 11 middle rows, channel by channel, so that a few rows of highlight or
        // dirt do not shape the reference.
        for (int c = 0; c < 3; ++c) {
            std::nth_element(
                channel[c].begin(),
                channel[c].begin() + static_cast<std::ptrdiff_t>(channel[c].size() / 2),
                channel[c].end());
            reference[static_cast<std::size_t>(x)][c] = channel[c][channel[c].size() / 2];
        }
    }
    // Steps rather than colours are compared because shading that lightens or darkens a whole row
    // evenly cancels out. The first and last columns keep a step of zero.
    std::vector<cv::Vec3f> steps(reference.size(), cv::Vec3f(0, 0, 0));
    double energy = 0;
    for (std::size_t i = 1; i + 1 < reference.size(); ++i) {
        steps[i] = (reference[i + 1] - reference[i - 1]) * 0.5f;
        energy += steps[i].dot(steps[i]);
    }
    std::vector<double> agreement(static_cast<std::size_t>(rows), 0.0);
    for (int y = 0; y < rows; ++y) {
        const auto* row = lab.ptr<cv::Vec3f>(y);
        double together = 0, own = 0;
        for (int x = 1; x < columns - 1; ++x) {
            const cv::Vec3f step = (row[x + 1] - row[x - 1]) * 0.5f;
            together += step.dot(steps[static_cast<std::size_t>(x)]);
            own += step.dot(step);
        }
        // The cosine between the row's steps and the reference's: a row with the same bands at
        // half the contrast still gets 1. The small term makes a row without steps give 0 instead
        // of dividing by zero.
        agreement[static_cast<std::size_t>(y)] = together / std::sqrt(own * energy + 1e-9);
    }
    // Averaging over up to five rows keeps one poor row from ending the body early.
    std::vector<double> smooth(agreement.size(), 0.0);
    for (int y = 0; y < rows; ++y) {
        double total = 0;
        int count = 0;
        for (int k = -2; k <= 2; ++k) {
            if (y + k >= 0 && y + k < rows) {
                total += agreement[static_cast<std::size_t>(y + k)];
                ++count;
            }
        }
        smooth[static_cast<std::size_t>(y)] = total / count;
    }
    // Grows outwards from the middle row, which is accepted untested, and stops at the first row
    // that disagrees. A matching patch beyond a gap is therefore left out.
    int top = middle, bottom = middle;
    while (top > 0 && smooth[static_cast<std::size_t>(top - 1)] > kRowAgreement) {
        --top;
    }
    while (bottom < rows - 1 && smooth[static_cast<std::size_t>(bottom + 1)] > kRowAgreement) {
        ++bottom;
    }
    double within = 0;
    for (int y = top; y <= bottom; ++y) {
        within += agreement[static_cast<std::size_t>(y)];
    }
    // Weighting by the reference's contrast makes the result favour many agreeing rows and strong
    // bands together. A plain strip gets 0, however uniform it is.
    return {static_cast<double>(top), static_cast<double>(bottom), within * std::sqrt(energy)};
}

// Both limits are included and cut to the strip; a range wholly outside it gives zero.
cv::Vec3f MeanOfRows(const cv::Mat& lab, int x, int from, int to) {
    cv::Vec3f total(0, 0, 0);
    int count = 0;
    for (int y = std::max(0, from); y <= std::min(lab.rows - 1, to); ++y) {
        total += lab.at<cv::Vec3f>(y, x);
        ++count;
    }
    return count > 0 ? total / static_cast<float>(count) : total;
}

// Per column: how strongly both sides of the body show an edge that steps the same way, from
// the body's colour to the background's. Beyond the body's ends the sides show nothing.
std::vector<float> SideEvidence(const cv::Mat& lab, double top, double bottom) {
    const double width = bottom - top;
    // Each side of an edge is averaged over reach + 1 rows. A body 32 rows wide has a reach of 3,
    // so four rows against four.
    const int reach = std::max(2, static_cast<int>(0.1 * width));
    std::vector<float> evidence(static_cast<std::size_t>(lab.cols), 0.f);
    for (int x = 0; x < lab.cols; ++x) {
        cv::Vec3f upper(0, 0, 0), lower(0, 0, 0);
        float upperSize = 0, lowerSize = 0;
        // Looks for the strongest edge from 0.35 of the width outside the found top to 0.2 inside
        // it, since the rows found may be somewhat off.
        for (int r = static_cast<int>(top - 0.35 * width); r <= static_cast<int>(top + 0.2 * width);
             ++r) {
            const cv::Vec3f step =
                MeanOfRows(lab, x, r, r + reach) - MeanOfRows(lab, x, r - reach - 1, r - 1);
            const float size = std::sqrt(step.dot(step));
            if (size > upperSize) {
                upperSize = size;
                upper = step;
            }
        }
        for (int r = static_cast<int>(bottom - 0.2 * width);
             r <= static_cast<int>(bottom + 0.35 * width); ++r) {
            // Mirrored from the upper edge, so both steps are body minus background and point the
            // same way when the two sides match.
            const cv::Vec3f step =
                MeanOfRows(lab, x, r - reach, r) - MeanOfRows(lab, x, r + 1, r + reach + 1);
            const float size = std::sqrt(step.dot(step));
            if (size > lowerSize) {
                lowerSize = size;
                lower = step;
            }
        }
        // Steps in opposite directions count as nothing, and otherwise the weaker side sets the
        // strength. Parallel steps of 20 and 5 give 5, so an edge on one side alone adds little.
        const float alike = upper.dot(lower) / (upperSize * lowerSize + 1e-6f);
        evidence[static_cast<std::size_t>(x)] =
            std::max(0.f, alike) * std::min(upperSize, lowerSize);
    }
    std::vector<float> smooth(evidence.size(), 0.f);
    for (int x = 0; x < lab.cols; ++x) {
        float total = 0;
        int count = 0;
        for (int k = -3; k <= 3; ++k) {
            if (x + k >= 0 && x + k < lab.cols) {
                total += evidence[static_cast<std::size_t>(x + k)];
                ++count;
            }
        }
        smooth[static_cast<std::size_t>(x)] = total / static_cast<float>(count);
    }
    return smooth;
}

// The run of columns with side evidence around the middle third, bridging short gaps where a
// band or a highlight breaks the edge.
std::pair<int, int> BodyExtent(const std::vector<float>& evidence, int from, int to) {
    const int columns = static_cast<int>(evidence.size());
    // An empty search window gives an empty run, and the percentile below needs at least one
    // value.
    if (to <= from) {
        return {from, from};
    }
    std::vector<float> middle(evidence.begin() + from, evidence.begin() + to);
    std::sort(middle.begin(), middle.end());
    // Set from the value four fifths up the sorted window, so columns where the edge is broken
    // hardly lower it, and one extreme column does not raise it.
    const float threshold = 0.3f * middle[middle.size() * 8 / 10];
    // Comes to 9 columns: nine weak columns in a row are bridged, and the tenth ends the run.
    const int maxGap = static_cast<int>(kSamplesPerWidth * 0.3);
    const int centre = (from + to) / 2;
    int seed = centre;
    // The centre may fall on a break in the edge; the strongest column of the window is then a
    // surer place to start.
    if (evidence[static_cast<std::size_t>(centre)] <= threshold) {
        seed = static_cast<int>(std::max_element(evidence.begin() + from, evidence.begin() + to) -
                                evidence.begin());
    }
    int start = seed, end = seed;
    // The start moves only to columns above the threshold, so a gap that is never closed is not
    // counted as body.
    for (int x = seed - 1, gap = 0; x >= 0; --x) {
        if (evidence[static_cast<std::size_t>(x)] > threshold) {
            start = x;
            gap = 0;
        } else if (++gap > maxGap) {
            break;
        }
    }
    for (int x = seed + 1, gap = 0; x < columns; ++x) {
        if (evidence[static_cast<std::size_t>(x)] > threshold) {
            end = x;
            gap = 0;
        } else if (++gap > maxGap) {
            break;
        }
    }
    // The end is one past the last column, as the loops and widths elsewhere expect.
    return {start, end + 1};
}

struct Found {
    AxisStrip strip;
    Rows rows;
};

// The strip around a guess, turned by the angle that lines the bands up best.
// Each turn is judged on the columns that tell the rows; only the best is sampled whole.
std::optional<Found> BestStrip(const ImagePyramid& pyramid, cv::Point2d centre, double angle,
                               double width) {
    const auto sample = [&](double turn, cv::Range columns) {
        return SampleStrip(pyramid, centre, angle + turn, kStripLengthInWidths * width,
                           kStripHeightInWidths * width, kSamplesPerWidth / width, columns);
    };
    std::optional<Rows> best;
    double bestTurn = 0;
    for (const double turn : kAngleTries) {
        const Rows rows = BodyRows(sample(turn, kRowColumns).lab);
        // Only a positive agreement counts, so a guess on a plain area yields no strip. On a tie
        // the earlier turn stays.
        if (rows.agreement > 0 && (!best || rows.agreement > best->agreement)) {
            best = rows;
            bestTurn = turn;
        }
    }
    if (!best) {
        return std::nullopt;
    }
    return Found{sample(bestTurn, cv::Range::all()), *best};
}

void Judge(SettledBody& body, const std::vector<float>& evidence, const ImagePyramid& pyramid) {
    BodyTraits& t = body.traits;
    const double width = body.bottom - body.top;
    // The floor of 1 keeps a body of a single row from dividing by zero.
    t.aspect = (body.end - body.start) / std::max(1.0, width);
    double inside = 0, outside = 0;
    int in = 0, out = 0;
    for (int x = 0; x < static_cast<int>(evidence.size()); ++x) {
        if (x >= body.start && x < body.end) {
            inside += evidence[static_cast<std::size_t>(x)];
            ++in;
        } else {
            outside += evidence[static_cast<std::size_t>(x)];
            ++out;
        }
    }
    t.sideInside = in > 0 ? inside / in : 0;
    t.sideOutside = out > 0 ? outside / out : 0;
    // A run that reaches within two columns of either edge of the strip may have been cut off
    // there rather than ended.
    t.bounded = body.start > 2 && body.end < body.strip.lab.cols - 2;
    const auto colours = ColumnColours(body.strip, body.top, body.bottom);
    const auto pieces = ConstantPieces(colours, body.start, body.end);
    const cv::Vec3f own = DominantColour(pieces, body.start, body.end, kBodyTolerance);
    // A band counts when it is more than 12 from the body's dominant colour and at least three
    // columns wide, which leaves out thin transitions.
    t.strongBands =
        static_cast<int>(std::count_if(pieces.begin(), pieces.end(), [&](const ColourPiece& p) {
            return ColourDistance(p.lab, own) > kStrongBand && p.end - p.start >= 3;
        }));
    const double widthInPicture = width * body.strip.PicturePixelsPerSample();
    // Measured against the shorter side, so the value does not depend on the picture's resolution.
    t.relativeWidth = widthInPicture / std::min(pyramid.Width(), pyramid.Height());
    const cv::Point2d centre =
        body.strip.ToPicture(0.5 * (body.start + body.end), 0.5 * (body.top + body.bottom));
    // Divided by the diagonal: 0 at the picture's centre and 0.5 at a corner.
    t.offCentre = cv::norm(centre - cv::Point2d(pyramid.Width() / 2.0, pyramid.Height() / 2.0)) /
                  std::hypot(pyramid.Width(), pyramid.Height());
    // Each factor weakens the score rather than rejecting the body. An aspect of 3, 4 bands, side
    // evidence of 15 inside and 5 outside, and both ends in view give 1 * 1 * 0.75 * 0.75 * 1,
    // about 0.56; an end out of view halves that.
    const double aspectFits = t.aspect >= 2 && t.aspect <= 6 ? 1.0 : 0.3;
    const double bandsFit = t.strongBands >= 3 && t.strongBands <= 8 ? 1.0
                            : t.strongBands == 2                     ? 0.5
                                                                     : 0.15;
    const double contrast = t.sideInside / (t.sideInside + t.sideOutside + 1e-6);
    const double sides = t.sideInside / (t.sideInside + 5.0);
    t.score = aspectFits * bandsFit * contrast * sides * (t.bounded ? 1.0 : 0.5);
}

}  // namespace

std::optional<SettledBody> SettleBody(const ImagePyramid& pyramid, const BodyCandidate& guess) {
    cv::Point2d centre = guess.centre;
    double angle = guess.angleDegrees;
    double width = std::max(kSmallestWidth, guess.width);
    std::optional<SettledBody> body;
    // Kept outside the loop because Judge needs the evidence that belongs to the last strip.
    std::vector<float> evidence;
    for (int round = 0; round < kSettleRounds; ++round) {
        auto found = BestStrip(pyramid, centre, angle, width);
        if (!found) {
            // A later round that finds nothing leaves the body of the round before it as the
            // result.
            return body;
        }
        SettledBody settled;
        settled.strip = std::move(found->strip);
        settled.top = found->rows.top;
        settled.bottom = found->rows.bottom;
        evidence = SideEvidence(settled.strip.lab, settled.top, settled.bottom);
        const int columns = settled.strip.lab.cols;
        // The strip is centred on the guess, so the body is looked for around columns 96 to 160 of
        // 256.
        std::tie(settled.start, settled.end) =
            BodyExtent(evidence, columns * 3 / 8, columns * 5 / 8);
        const cv::Point2d newCentre = settled.strip.ToPicture(0.5 * (settled.start + settled.end),
                                                              0.5 * (settled.top + settled.bottom));
        const double newWidth =
            std::max(kSmallestWidth,
                     (settled.bottom - settled.top) * settled.strip.PicturePixelsPerSample());
        // Compared with the old centre and width, so this must come before they are replaced. For
        // a width of 40, both must change by less than 4 pixels.
        const bool still =
            cv::norm(newCentre - centre) < 0.1 * width && std::abs(newWidth - width) < 0.1 * width;
        centre = newCentre;
        // Turns add up over the rounds: at most 6 degrees each, so a guess up to 18 degrees off
        // can still be brought into line.
        angle = Angle(settled.strip);
        width = newWidth;
        body = std::move(settled);
        if (still) {
            break;
        }
    }
    if (body) {
        Judge(*body, evidence, pyramid);
    }
    return body;
}

// The two points fix the centre, angle and length; the sampling can change only the width and the
// rows.
std::optional<SettledBody> BodyBetween(const ImagePyramid& pyramid, cv::Point2d first,
                                       cv::Point2d second) {
    const double length = cv::norm(second - first);
    // Ends less than 8 pixels apart leave too little to sample.
    if (length < 2 * kSmallestWidth) {
        return std::nullopt;
    }
    const cv::Point2d centre = 0.5 * (first + second);
    const double angle = std::atan2(second.y - first.y, second.x - first.x) * 180.0 / CV_PI;
    // A body is about a third as wide as it is long; the rows found correct the guess.
    double width = length / 3;
    std::optional<Found> found;
    // The first round corrects the guessed width and the second samples again at that width. If
    // the second fails, the first round's strip is kept.
    for (int round = 0; round < 2; ++round) {
        const double samples = kSamplesPerWidth / width;
        AxisStrip strip = SampleStrip(pyramid, centre, angle, kStripLengthInWidths * width,
                                      kStripHeightInWidths * width, samples);
        const Rows rows = BodyRows(strip.lab.colRange(kRowColumns));
        if (rows.agreement <= 0 || rows.bottom - rows.top < 4) {
            break;
        }
        found = Found{std::move(strip), rows};
        // Rows are samples, so dividing by the samples per pixel gives the width in the picture.
        width = std::max(kSmallestWidth, (rows.bottom - rows.top) / samples);
    }
    SettledBody body;
    if (found) {
        body.strip = std::move(found->strip);
        body.top = found->rows.top;
        body.bottom = found->rows.bottom;
    } else {
        // Reached only when the first round failed, so the width is still a third of the length.
        // The body is then taken as the middle 32 rows, 48 to 80 of 128.
        const double samples = kSamplesPerWidth / width;
        body.strip = SampleStrip(pyramid, centre, angle, kStripLengthInWidths * width,
                                 kStripHeightInWidths * width, samples);
        body.top = body.strip.lab.rows / 2.0 - kSamplesPerWidth / 2;
        body.bottom = body.strip.lab.rows / 2.0 + kSamplesPerWidth / 2;
    }
    // Taken from the kept strip, since the width may have been updated after it was sampled. With
    // a length of 90 and a strip made for a width of 30, a sample is 0.9375 pixels, half the
    // length is 48 samples, and the body runs from column 80 to 176.
    const double perSample = body.strip.PicturePixelsPerSample();
    const double half = 0.5 * length / perSample;
    const double middle = body.strip.lab.cols / 2.0;
    body.start = std::max(0, static_cast<int>(std::lround(middle - half)));
    body.end = std::min(body.strip.lab.cols, static_cast<int>(std::lround(middle + half)));
    // Used for judging only; the given ends stay as they are even where the side edges suggest
    // others.
    const auto evidence = SideEvidence(body.strip.lab, body.top, body.bottom);
    Judge(body, evidence, pyramid);
    return body;
}

}  // namespace zorvane::photo
