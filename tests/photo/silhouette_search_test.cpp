// The silhouette search finds a body drawn on a plain background at any angle and size, with its
// leads and bands: its first guess lies on the body, along it, as wide and as long as it is.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "body_candidate.h"
#include "case_name.h"
#include "image_pyramid.h"
#include "search_image.h"
#include "silhouette_search.h"

namespace zorvane::photo {
namespace {

// One body to draw and, at the same time, the answer expected from the search. Lengths are in
// pixels, and the angle grows clockwise in the picture because y points down.
struct DrawnBody {
    const char* name;
    cv::Point2d centre;
    double angleDegrees;
    double length;
    double width;
    cv::Scalar body;  // blue, green, red
    cv::Scalar background;
};

void PrintTo(const DrawnBody& body, std::ostream* out) {
    *out << body.name;
}

// A unit vector, so multiplying it by a distance gives an offset of that many pixels along the
// body.
cv::Point2d Along(double angleDegrees) {
    const double angle = angleDegrees * CV_PI / 180;
    return {std::cos(angle), std::sin(angle)};
}

// The corners go round the rectangle in order, as fillConvexPoly needs; swapping two would make
// the outline cross itself. The length must not be zero, as it is divided by.
std::vector<cv::Point> Corners(cv::Point2d centre, double angleDegrees, double length,
                               double width) {
    const cv::Point2d along = Along(angleDegrees) * (length / 2);
    // The half-length vector turned by 90 degrees and rescaled to half the width. A level body of
    // 300 by 100 has along = (150, 0) and across = (0, 150) * (100 / 300) = (0, 50).
    const cv::Point2d across = cv::Point2d(-along.y, along.x) * (width / length);
    std::vector<cv::Point> corners;
    for (const cv::Point2d& corner : {centre - along - across, centre + along - across,
                                      centre + along + across, centre - along + across}) {
        corners.emplace_back(static_cast<int>(std::lround(corner.x)),
                             static_cast<int>(std::lround(corner.y)));
    }
    return corners;
}

// A through-hole resistor seen from above: leads across the whole picture, the body, four bands.
cv::Mat Picture(const DrawnBody& drawn) {
    cv::Mat picture(450, 800, CV_8UC3, drawn.background);
    // The picture's diagonal is about 918 pixels, so 1000 pixels to either side of the centre take
    // the lead past the edges at any angle.
    const cv::Point2d lead = Along(drawn.angleDegrees) * 1000;
    cv::line(picture, drawn.centre - lead, drawn.centre + lead, cv::Scalar(170, 170, 170), 3,
             cv::LINE_AA);
    // Drawn after the lead, so the body covers its middle; the bands come last to lie on top of
    // the body.
    cv::fillConvexPoly(picture,
                       Corners(drawn.centre, drawn.angleDegrees, drawn.length, drawn.width),
                       drawn.body, cv::LINE_AA);
    const cv::Scalar bands[] = {{0, 200, 255}, {160, 40, 130}, {30, 30, 200}, {40, 150, 200}};
    for (int k = 0; k < 4; ++k) {
        // Offsets from the centre as shares of the length: -0.3, -0.13, 0.04 and 0.31. The last
        // band gets an extra 0.1, which leaves a wider gap before it. On a body of 300 pixels they
        // lie at -90, -39, 12 and 93.
        const double at = (-0.3 + 0.17 * k + (k == 3 ? 0.1 : 0)) * drawn.length;
        cv::fillConvexPoly(picture,
                           Corners(drawn.centre + Along(drawn.angleDegrees) * at,
                                   drawn.angleDegrees, 0.07 * drawn.length, drawn.width),
                           bands[k], cv::LINE_AA);
    }
    // The noise image is unsigned, so negative draws are stored as 0 and the noise only brightens.
    // The sum saturates at 255.
    cv::Mat noise(picture.size(), CV_8UC3);
    cv::randn(noise, cv::Scalar::all(0), cv::Scalar::all(6));
    cv::add(picture, noise, picture, cv::noArray(), CV_8UC3);
    return picture;
}

// A body's axis has no front or back, so angles 180 degrees apart count as equal. For 179 and 1
// the difference is 178, and the smaller of 178 and 2 is returned.
double AngleApart(double a, double b) {
    const double apart = std::fmod(std::abs(a - b), 180.0);
    return std::min(apart, 180 - apart);
}

class SilhouetteSearch : public testing::TestWithParam<DrawnBody> {};

TEST_P(SilhouetteSearch, FirstGuessLiesAlongTheBody) {
    const DrawnBody& drawn = GetParam();
    // Picture draws its noise from OpenCV's generator, so the state is set before the call to make
    // the picture the same whatever ran earlier.
    cv::theRNG().state = 7;
    const cv::Mat picture = Picture(drawn);
    const ImagePyramid pyramid(ImageView{picture.data, picture.cols, picture.rows,
                                         static_cast<std::ptrdiff_t>(picture.step)});
    const std::vector<BodyCandidate> guesses = FindSilhouettes(MakeSearchImage(pyramid), 3);
    ASSERT_FALSE(guesses.empty());
    const BodyCandidate& best = guesses.front();
    // The tolerances scale with the body: at 150 by 45 pixels the centre may be off by less than
    // 15, the width by 11.25 and the length by 30.
    EXPECT_LT(cv::norm(best.centre - drawn.centre), 0.1 * drawn.length);
    EXPECT_LT(AngleApart(best.angleDegrees, drawn.angleDegrees), 6.0) << best.angleDegrees;
    EXPECT_NEAR(best.width, drawn.width, 0.25 * drawn.width);
    EXPECT_NEAR(best.length, drawn.length, 0.2 * drawn.length);
}

INSTANTIATE_TEST_SUITE_P(
    Drawn, SilhouetteSearch,
    testing::Values(
        DrawnBody{"BeigeOnWoodLevel", {400, 225}, 0, 300, 100, {150, 200, 225}, {40, 80, 120}},
        DrawnBody{"BlueOnGreyTurned", {350, 250}, 35, 260, 80, {200, 150, 60}, {170, 170, 160}},
        DrawnBody{"BeigeOnGreenUpright", {420, 220}, 90, 240, 75, {150, 200, 225}, {60, 140, 90}},
        DrawnBody{"SmallBlueOnDarkSloping", {300, 200}, 150, 150, 45, {200, 150, 60}, {30, 25, 25}}),
    CaseName<DrawnBody>);

// The guesses are listed out of order on purpose in some cases, and only the scores of those kept
// are compared, as they tell the guesses of a case apart.
struct Spread {
    const char* name;
    std::vector<BodyCandidate> all;
    int count;
    std::vector<double> keptScores;
};

class Distinct : public testing::TestWithParam<Spread> {};

// The best guess of each place is kept, best first, up to the count asked for.
TEST_P(Distinct, KeepsTheBestGuessOfEachPlace) {
    const Spread& spread = GetParam();
    std::vector<double> scores;
    for (const BodyCandidate& kept : DistinctCandidates(spread.all, spread.count, 0.5)) {
        scores.push_back(kept.score);
    }
    EXPECT_EQ(scores, spread.keptScores);
}

// Only the place along x, the width and the score differ between guesses; everything else is zero,
// so distance and width alone decide what collapses.
BodyCandidate Guess(double x, double width, double score) {
    return {{x, 0}, 0, width, 0, score};
}

// The expected scores fit a spacing of half the wider width. Guesses 12 apart with widths 10 and
// 30 collapse, as 12 is below 0.5 * 30 = 15 though above 0.5 * 10 = 5.
INSTANTIATE_TEST_SUITE_P(
    Guesses, Distinct,
    testing::Values(
        Spread{"NearOnesCollapse", {Guess(0, 20, 1), Guess(5, 20, 3), Guess(100, 20, 2)}, 5, {3, 2}},
        Spread{"TheWiderOneSetsTheSpacing", {Guess(0, 10, 2), Guess(12, 30, 1)}, 5, {2}},
        Spread{"ApartOnesStay", {Guess(0, 10, 1), Guess(30, 10, 2)}, 5, {2, 1}},
        Spread{"CountCaps", {Guess(0, 10, 1), Guess(50, 10, 2), Guess(100, 10, 3)}, 2, {3, 2}}),
    CaseName<Spread>);

}  // namespace
}  // namespace zorvane::photo
