// Which runs along a body are candidate bands: a sharp camera shows the blur of each band's edge
// as a narrow run of its own, which must not pass for a band.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "candidate_bands.h"

namespace zorvane::photo {
namespace {

// Colours are L, a, b triples; beige is the body's own colour in these tests, so beige pieces are
// the gaps between bands.
constexpr std::array<double, 3> kBeige = {74, 12, 42};
constexpr std::array<double, 3> kBlack = {8, 0, 4};
constexpr std::array<double, 3> kOrange = {58, 49, 63};

// A body whose pieces lie end to end from column 0, each `width` columns of `lab`.
BodyEvidence BodyOf(const std::vector<std::pair<int, std::array<double, 3>>>& pieces) {
    BodyEvidence body;
    body.step = {1, 0};
    body.width = 32;
    body.bodyLab = kBeige;
    int column = 0;
    for (const auto& [width, lab] : pieces) {
        // A piece covers its start column but not its end column, so each one starts where the
        // last ended; the expected spans below are half-open too.
        body.pieces.push_back({column, column + width, lab});
        column += width;
    }
    body.end = column;
    return body;
}

// The colour on the straight line from a to b: share 0 gives a, 1 gives b, and a share above 1
// goes past b.
std::array<double, 3> Between(const std::array<double, 3>& a, const std::array<double, 3>& b,
                              double share) {
    return {a[0] + share * (b[0] - a[0]), a[1] + share * (b[1] - a[1]),
            a[2] + share * (b[2] - a[2])};
}

std::vector<std::pair<int, int>> Spans(const std::vector<CandidateBand>& bands) {
    std::vector<std::pair<int, int>> spans;
    for (const CandidateBand& band : bands) {
        spans.emplace_back(band.start, band.end);
    }
    return spans;
}

// The blurs at columns 20-22, 30-33 and 53-55 each have a colour between those of their two
// neighbours. They are dropped, not merged, so the bands keep their own edges: 22-30 and 55-63.
TEST(CandidateBands, TheBlurOfABandsEdgesIsNoBand) {
    const BodyEvidence body = BodyOf({{20, kBeige},
                                      {2, Between(kBeige, kBlack, 0.4)},
                                      {8, kBlack},
                                      {3, Between(kBlack, kBeige, 0.7)},
                                      {20, kBeige},
                                      {2, Between(kBeige, kOrange, 0.5)},
                                      {8, kOrange},
                                      {20, kBeige}});
    EXPECT_EQ(Spans(CandidateBands(body)), (std::vector<std::pair<int, int>>{{22, 30}, {55, 63}}));
}

// These runs are as narrow as the blurs above, but with beige on both sides their colour lies
// between no two neighbours, so width alone must not rule a run out.
TEST(CandidateBands, ANarrowBandBetweenBodyRunsIsKept) {
    const BodyEvidence body =
        BodyOf({{20, kBeige}, {3, kBlack}, {20, kBeige}, {2, kOrange}, {20, kBeige}});
    EXPECT_EQ(Spans(CandidateBands(body)), (std::vector<std::pair<int, int>>{{20, 23}, {43, 45}}));
}

// Violet has a b of -38, while black has 4 and orange 63, so it is far off the line a blur between
// them would follow. The two columns at 28-30 stay a band of their own.
TEST(CandidateBands, ANarrowRunBetweenBandsButOffTheirWayIsKept) {
    const std::array<double, 3> violet = {37, 41, -38};
    const BodyEvidence body =
        BodyOf({{20, kBeige}, {8, kBlack}, {2, violet}, {8, kOrange}, {20, kBeige}});
    EXPECT_EQ(Spans(CandidateBands(body)),
              (std::vector<std::pair<int, int>>{{20, 28}, {28, 30}, {30, 38}}));
}

// A run can lie on the line through its neighbours' colours and still be no blur. At share 3.9 the
// L is 74 - 3.9 × 14 = 19.4, well past the 60 of the shade beside it, so the three columns at
// 20-23 are kept.
TEST(CandidateBands, ANarrowRunBeyondBothNeighboursIsKept) {
    const std::array<double, 3> shade = {60, 10, 35};
    const std::array<double, 3> dark = Between(kBeige, shade, 3.9);
    const BodyEvidence body = BodyOf({{20, kBeige}, {3, dark}, {10, shade}, {20, kBeige}});
    EXPECT_EQ(Spans(CandidateBands(body)), (std::vector<std::pair<int, int>>{{20, 23}, {23, 33}}));
}

}  // namespace
}  // namespace zorvane::photo
