// A short body lying across the middle of a longer one is one of its bands, seen as a body of its
// own (a flat band's shading reads as stripes): the longer body is the part.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <ostream>

#include "body_evidence.h"
#include "case_name.h"
#include "colour_model.h"
#include "evidence_reading.h"
#include "photo_file.h"

namespace zorvane::photo {
namespace {

double Length(const BodyOutline& outline) {
    return std::hypot(outline.ends[1].x - outline.ends[0].x, outline.ends[1].y - outline.ends[0].y);
}

// The body centred on the point `share` of the way along it and `beside` pixels off its axis,
// turned a quarter or not, and made `length` pixels long: its runs of colour and everything else
// it read stay as they were.
BodyEvidence LaidAcross(const BodyEvidence& body, double share, double beside, bool turned,
                        double length) {
    BodyEvidence across = body;
    const double columns = body.end - body.start;
    const double perColumn = length / columns / std::hypot(body.step.x, body.step.y);
    across.step = turned ? PixelPoint{-body.step.y * perColumn, body.step.x * perColumn}
                         : PixelPoint{body.step.x * perColumn, body.step.y * perColumn};
    const double stepLength = std::hypot(body.step.x, body.step.y);
    const PixelPoint onAxis = body.AtColumn(body.start + share * columns);
    const PixelPoint at = {onAxis.x - body.step.y / stepLength * beside,
                           onAxis.y + body.step.x / stepLength * beside};
    const double half = 0.5 * (body.start + body.end);
    across.origin = {at.x - across.step.x * half, at.y - across.step.y * half};
    return across;
}

struct Crossing {
    const char* name;
    double share;               // where along the part the copy lies
    bool turned;                // whether it lies across the part or along it
    double lengthInWidths;      // the copy's length, in the part's widths
    bool partOutlined;          // whether the part, not the copy, is outlined
    double partAspect = 0;      // the part made this many widths long, or 0 to keep it as found
    double besideInWidths = 0;  // how far the copy lies off the part's axis
};

void PrintTo(const Crossing& crossing, std::ostream* out) {
    *out << crossing.name;
}

class CrosswiseBody : public testing::TestWithParam<Crossing> {};

// A copy of the part's own evidence, laid across it, reads exactly as the part does; it comes
// first, so that it is the one outlined unless its weight in the pool is cut.
TEST_P(CrosswiseBody, IsABandOfTheLongerBodyWhenItLiesAcrossIt) {
    const Crossing& crossing = GetParam();
    const PhotoLoad load = LoadPhoto(std::filesystem::path(ZORVANE_PHOTOS_DIR) / "4B-27R-T5-1.jpg");
    ASSERT_TRUE(load.photo.has_value()) << load.message;
    const PhotoEvidence found = GatherEvidence(load.photo->View(), std::nullopt);
    ASSERT_FALSE(found.bodies.empty());
    BodyEvidence part = found.bodies.front();
    const double partLength =
        std::hypot(part.step.x, part.step.y) * static_cast<double>(part.end - part.start);
    if (crossing.partAspect > 0) {
        part.width = partLength / crossing.partAspect;
    }

    PhotoEvidence evidence;
    const double copyLength = crossing.lengthInWidths * part.width;
    evidence.bodies = {LaidAcross(part, crossing.share, crossing.besideInWidths * part.width,
                                  crossing.turned, copyLength),
                       part};
    const PhotoResult result = ResultFromEvidence(evidence, BuiltInColourModel(), 3);
    ASSERT_TRUE(result.body.has_value());
    EXPECT_NEAR(Length(*result.body), crossing.partOutlined ? partLength : copyLength, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Copies, CrosswiseBody,
                         testing::Values(Crossing{"AcrossTheMiddle", 0.5, true, 1.0, true},
                                         Crossing{"AcrossNearAnEnd", 0.9, true, 1.2, true},
                                         Crossing{"AlongTheMiddle", 0.5, false, 1.0, false},
                                         Crossing{"LongerThanThePartIsWide", 0.5, true, 2.0, false},
                                         Crossing{"BeyondThePartsEnd", 1.3, true, 1.0, false},
                                         Crossing{"AcrossAStubbyBody", 0.5, true, 1.0, false, 2.0},
                                         Crossing{"BesideThePart", 0.5, true, 1.0, false, 0, 1.0}),
                         CaseName<Crossing>);

}  // namespace
}  // namespace zorvane::photo
