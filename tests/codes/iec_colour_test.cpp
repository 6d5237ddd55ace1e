/*
 * Checks how a colour is written, recognised and painted. Each colour must give its lower-case
 * word, its display name and its paint value, and its word must lead back to it in any letter
 * case. Further tests cover the second spelling of grey, words that must be rejected, and the
 * agreement of colour order and paint with the window's own colour table.
 */
#include "iec_colour.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>

#include "case_name.h"
#include "colour_tables.h"

namespace zorvane {
namespace {

struct ColourCase {
    std::string name;
    IecColour colour;
    std::string word;
    // TColor holds blue in the high byte and red in the low one, so red is 0x0000FF and orange,
    // 0x0080FF, is full red with half green.
    TColor paint;
};

void PrintTo(const ColourCase& c, std::ostream* out) {
    *out << c.name;
}

class IecColourTest : public testing::TestWithParam<ColourCase> {};

TEST_P(IecColourTest, HasItsWord) {
    EXPECT_EQ(ColourWord(GetParam().colour), GetParam().word);
}

// The case names are the colours' names as labels show them.
TEST_P(IecColourTest, HasItsName) {
    EXPECT_EQ(ColourName(GetParam().colour), GetParam().name);
}

TEST_P(IecColourTest, IsNamedByItsWordInAnyCase) {
    std::string upper = GetParam().word;
    for (char& c : upper) {
        // Works only because each word consists of lower-case ASCII letters; a space or capital in
        // the table would become some other character.
        c = static_cast<char>(c - 'a' + 'A');
    }
    std::string mixed = upper;
    // Puts one lower-case letter back, turning "BLACK" into "BlACK". Index 1 exists because even
    // the shortest word, "red", has three letters.
    mixed[1] = GetParam().word[1];
    EXPECT_EQ(ColourNamed(GetParam().word), GetParam().colour);
    EXPECT_EQ(ColourNamed(upper), GetParam().colour);
    EXPECT_EQ(ColourNamed(mixed), GetParam().colour);
}

TEST_P(IecColourTest, PaintsWithItsColour) {
    EXPECT_EQ(PaintColour(GetParam().colour), GetParam().paint);
}

INSTANTIATE_TEST_SUITE_P(
    Colours, IecColourTest,
    testing::Values(ColourCase{"Black", IecColour::Black, "black", 0x000000},
                    ColourCase{"Brown", IecColour::Brown, "brown", 0x004080},
                    ColourCase{"Red", IecColour::Red, "red", 0x0000FF},
                    ColourCase{"Orange", IecColour::Orange, "orange", 0x0080FF},
                    ColourCase{"Yellow", IecColour::Yellow, "yellow", 0x00FFFF},
                    ColourCase{"Green", IecColour::Green, "green", 0x008000},
                    ColourCase{"Blue", IecColour::Blue, "blue", 0xFF0000},
                    ColourCase{"Violet", IecColour::Violet, "violet", 0xFF0080},
                    ColourCase{"Grey", IecColour::Grey, "grey", 0x6F6F6F},
                    ColourCase{"White", IecColour::White, "white", 0xFFFFFF},
                    ColourCase{"Silver", IecColour::Silver, "silver", 0xC7C7C7},
                    ColourCase{"Gold", IecColour::Gold, "gold", 0x3BCFFF},
                    ColourCase{"Pink", IecColour::Pink, "pink", 0xCBC0FF}),
    CaseName<ColourCase>);

// The second spelling is accepted only on input; ColourWord still writes "grey".
TEST(IecColourNamesTest, GrayIsGrey) {
    EXPECT_EQ(ColourNamed("gray"), IecColour::Grey);
    EXPECT_EQ(ColourNamed("GRAY"), IecColour::Grey);
}

TEST(IecColourNamesTest, OtherWordsAreNoColour) {
    // Near misses show that the whole word must match: a missing letter, an extra letter or a
    // leading space is enough for an empty result.
    for (const char* word : {"", "purple", "blac", "blackk", " black", "rose", "0"}) {
        EXPECT_EQ(ColourNamed(word), std::nullopt) << word;
    }
}

// The twelve colours are the window's, index for index.
TEST(IecColourNamesTest, TwelveColoursAreTheWindowsColourIndices) {
    // The bound is the window's table, so pink is not reached here. Reordering either array breaks
    // the match between position, index and paint.
    for (std::size_t index = 0; index < kBandColours.size(); ++index) {
        const IecColour colour = kAllIecColours[index];
        EXPECT_EQ(WindowColourIndex(colour), static_cast<int>(index));
        EXPECT_EQ(PaintColour(colour), kBandColours[index]);
    }
    // Pink has no place in the window's table, and the empty result keeps callers from using an
    // index for it.
    EXPECT_EQ(WindowColourIndex(IecColour::Pink), std::nullopt);
}

}  // namespace
}  // namespace zorvane
