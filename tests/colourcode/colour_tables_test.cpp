/*
 * Compares the colour tables with a second copy typed here: names, colour components and standard
 * tolerances. The parameterised tests take a colour index and look up the expected row through
 * Expected, so the rows must stand in index order. The plain tests cover indices outside the table
 * and the colours of the tolerance band.
 */
#include "colour_tables.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zorvane {
namespace {

struct ColourCase {
    std::string_view word;  // the name without its blanks
    TColor red;
    TColor green;
    TColor blue;
    // Nothing for a colour that stands for no tolerance, such as black.
    std::optional<std::string_view> tolerance;
};

// Indexed by colour index; components as the colour table of the code gives them.
// clang-format off
const ColourCase kColourCases[] = {
    {"Black",  0,   0,   0,   std::nullopt},
    {"Brown",  128, 64,  0,   "1%"},
    {"Red",    255, 0,   0,   "2%"},
    {"Orange", 255, 128, 0,   std::nullopt},
    {"Yellow", 255, 255, 0,   std::nullopt},
    {"Green",  0,   128, 0,   "0.5%"},
    {"Blue",   0,   0,   255, "0.25%"},
    {"Violet", 128, 0,   255, "0.1%"},
    {"Grey",   111, 111, 111, "0.05%"},
    {"White",  255, 255, 255, std::nullopt},
    {"Silver", 199, 199, 199, "10%"},
    {"Gold",   255, 207, 59,  "5%"},
};
// clang-format on

class ColourTableTest : public testing::TestWithParam<int> {
  protected:
    [[nodiscard]] const ColourCase& Expected() const { return kColourCases[GetParam()]; }
};

TEST_P(ColourTableTest, NameHasOneBlankEachSide) {
    EXPECT_EQ(kColourNames[GetParam()], " " + std::string(Expected().word) + " ");
}

// TColor keeps red in the lowest byte; a swapped layout paints blue where red belongs.
TEST_P(ColourTableTest, BandColourComponents) {
    const TColor colour = kBandColours[GetParam()];
    EXPECT_EQ(colour & 0xFF, Expected().red);
    EXPECT_EQ((colour >> 8) & 0xFF, Expected().green);
    EXPECT_EQ((colour >> 16) & 0xFF, Expected().blue);
    // The byte above blue must stay zero, so the value is a plain colour.
    EXPECT_EQ(colour >> 24, 0U);
}

TEST_P(ColourTableTest, StandardTolerance) {
    EXPECT_EQ(StandardTolerance(GetParam()), Expected().tolerance);
}

// The end of Range is excluded, so the last index tested is kColourCount - 1.
INSTANTIATE_TEST_SUITE_P(Colours, ColourTableTest, testing::Range(0, kColourCount),
                         [](const testing::TestParamInfo<int>& test) {
                             // The parameter is a bare int without a name field, so CaseName
                             // cannot be used here.
                             return std::string(kColourCases[test.param].word);
                         });

TEST(ColourTablesTest, StandardToleranceRefusesIndexOutsideTable) {
    EXPECT_THROW(static_cast<void>(StandardTolerance(-1)), std::out_of_range);
    EXPECT_THROW(static_cast<void>(StandardTolerance(kColourCount)), std::out_of_range);
}

TEST(ColourTablesTest, InitialToleranceColour) {
    // In hexadecimal this is 0x1D99CD: red 205, green 153 and blue 29, which is not the gold of
    // the table.
    EXPECT_EQ(kInitialToleranceColour, 1939917U);
}

TEST(ColourTablesTest, ToleranceBandColours) {
    // Blue comes first in the literal: 0x3BCFFF is red 255, green 207 and blue 59, the gold row
    // above.
    EXPECT_EQ(ToleranceBandColour(BandCode::FourBand, ToleranceChoice::First), 0x3BCFFFU);
    EXPECT_EQ(ToleranceBandColour(BandCode::FourBand, ToleranceChoice::Second), 0xC7C7C7U);
    EXPECT_EQ(ToleranceBandColour(BandCode::FiveBand, ToleranceChoice::First), 0x004080U);
    EXPECT_EQ(ToleranceBandColour(BandCode::FiveBand, ToleranceChoice::Second), 0x0000FFU);
}

}  // namespace
}  // namespace zorvane
