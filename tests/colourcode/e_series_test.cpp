/*
 * Checks the lists of preferred resistor values against tables typed by hand, one decade per
 * series. A SeriesCase pairs a series with its table, and the TEST_P bodies run once for each
 * case, so a further series is covered by adding a table and a case. SeriesValues delivers texts;
 * FigureText and ReadNumber turn them back into hundredths of an ohm, to be compared with the
 * table by digits or by size. The plain tests at the end pin exact positions, agreement with
 * E24Values and the names SeriesNamed refuses.
 */
#include "e_series.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"
#include "e24_values.h"
#include "number_grammar.h"
#include "value_notation.h"

namespace zorvane {
namespace {

// The series of IEC 60063 for one decade, typed from the standard's tables.
const std::vector<int> kE3 = {10, 22, 47};

const std::vector<int> kE6 = {10, 15, 22, 33, 47, 68};

const std::vector<int> kE12 = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};

// Every second entry gives kE12, and halving again gives kE6 and then kE3. The three-digit tables
// nest the same way, from kE192 to kE96 to kE48, which helps to find a typing slip.
const std::vector<int> kE24 = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                               33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

const std::vector<int> kE48 = {100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169,
                               178, 187, 196, 205, 215, 226, 237, 249, 261, 274, 287, 301,
                               316, 332, 348, 365, 383, 402, 422, 442, 464, 487, 511, 536,
                               562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953};

const std::vector<int> kE96 = {100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137,
                               140, 143, 147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191,
                               196, 200, 205, 210, 215, 221, 226, 232, 237, 243, 249, 255, 261, 267,
                               274, 280, 287, 294, 301, 309, 316, 324, 332, 340, 348, 357, 365, 374,
                               383, 392, 402, 412, 422, 432, 442, 453, 464, 475, 487, 499, 511, 523,
                               536, 549, 562, 576, 590, 604, 619, 634, 649, 665, 681, 698, 715, 732,
                               750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};

const std::vector<int> kE192 = {
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123,
    124, 126, 127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152,
    154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176, 178, 180, 182, 184, 187, 189,
    191, 193, 196, 198, 200, 203, 205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234,
    237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267, 271, 274, 277, 280, 284, 287, 291,
    294, 298, 301, 305, 309, 312, 316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361,
    365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448,
    453, 459, 464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
    562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673, 681, 690,
    698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856,
    866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988};

struct SeriesCase {
    // Serves both as the label in test output and as the expected result of SeriesName, so it must
    // be the exact series name.
    std::string name;
    ESeries series;
    // Points at one of the tables above, which live as long as the program; a case must not point
    // at a temporary.
    const std::vector<int>* decade;
    std::vector<std::string> landmarks;  // texts the list must hold
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SeriesCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const SeriesCase& c, std::ostream* out) {
    *out << c.name;
}

class ESeriesTest : public testing::TestWithParam<SeriesCase> {};

TEST_P(ESeriesTest, HoldsSevenDecadesAndTenMegohm) {
    const auto& c = GetParam();
    const auto values = SeriesValues(c.series);
    // Seven full decades from 1R0 to just below 10M, plus 10M itself: 22 entries for E3, 169 for
    // E24, 1345 for E192.
    EXPECT_EQ(values.size(), 7 * c.decade->size() + 1);
    EXPECT_EQ(values.back(), "10M");
    EXPECT_EQ(SeriesName(c.series), c.name);
    EXPECT_EQ(SeriesNamed(c.name), c.series);
}

// Reading every entry back gives the table's value in its decade: entry i of decade d (from 0)
// is the table's number followed by d + 1 zeros in hundredths of an ohm for two-digit tables,
// d zeros for three-digit ones.
TEST_P(ESeriesTest, EveryEntryReadsAsTheTableValueOfItsDecade) {
    const auto& c = GetParam();
    const auto values = SeriesValues(c.series);
    const std::size_t perDecade = c.decade->size();
    // For E24, entry 87 lies in decade 3 at table position 15, which is 43; 3 + 1 zeros give
    // "430000", the figure of 4K3. For E96, entry 1 is 102 with no zeros, the figure of 1R02.
    const std::size_t baseZeros = (*c.decade)[0] < 100 ? 1 : 0;
    // Fatal, because a list of another length would shift the decade arithmetic, and an empty one
    // would make back() undefined.
    ASSERT_EQ(values.size(), 7 * perDecade + 1);
    for (std::size_t i = 0; i + 1 < values.size(); ++i) {
        const std::size_t decade = i / perDecade;
        const std::string expected =
            std::to_string((*c.decade)[i % perDecade]) + std::string(decade + baseZeros, '0');
        EXPECT_EQ(FigureText(values[i]), expected) << values[i];
    }
    EXPECT_EQ(FigureText(values.back()), "1000000000");
}

TEST_P(ESeriesTest, TextsUseTheDigitsOfTheSeries) {
    const auto& c = GetParam();
    const std::size_t digits = (*c.decade)[0] < 100 ? 2 : 3;
    EXPECT_EQ(SignificantFigures(c.series), static_cast<int>(digits));
    for (const auto& value : SeriesValues(c.series)) {
        // The closing entry is written "10M" in the three-digit series too, where the length rule
        // would ask for four characters.
        if (value == "10M") {
            continue;
        }
        // The digits and one letter ("1R0", "10K", "1R00", "102R"); the two-digit style writes
        // its hundreds as "ab0R" and "ab0K".
        const bool hundreds = digits == 2 && value.size() == 4 && value[2] == '0';
        EXPECT_EQ(value.size(), hundreds ? 4 : digits + 1) << value;
    }
}

TEST_P(ESeriesTest, DecadeIsTheStandardsTable) {
    EXPECT_EQ(DecadeValues(GetParam().series), *GetParam().decade);
}

TEST_P(ESeriesTest, ValuesRiseStrictly) {
    // Starting from zero also requires the first entry to be positive.
    double previous = 0.0;
    for (const auto& value : SeriesValues(GetParam().series)) {
        // Compared as numbers, since as text "1000" would sort before "200".
        const NumberRead read = ReadNumber(FigureText(value));
        ASSERT_EQ(read.status, NumberRead::Status::Ok) << value;
        EXPECT_GT(read.value, previous) << value;
        previous = read.value;
    }
}

// The lowest entry, 1R0, has the figure 100 and so just fills three digit bands; a value such as
// R47 would fail here.
TEST_P(ESeriesTest, EveryEntryIsDrawnInTheFiveBandCode) {
    for (const auto& value : SeriesValues(GetParam().series)) {
        EXPECT_TRUE(IsAcceptedValue(value, BandCode::FiveBand)) << value;
    }
}

// Looks for the spelling itself. Reading back through FigureText cannot tell "1R" from "1R0", as
// both give the figure 100.
TEST_P(ESeriesTest, HoldsItsLandmarks) {
    const auto& c = GetParam();
    const auto values = SeriesValues(c.series);
    for (const auto& landmark : c.landmarks) {
        EXPECT_NE(std::find(values.begin(), values.end(), landmark), values.end()) << landmark;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Series, ESeriesTest,
    testing::Values(SeriesCase{"E3", ESeries::E3, &kE3, {"1R0", "2R2", "4R7", "47K", "4M7"}},
                    SeriesCase{"E6", ESeries::E6, &kE6, {"1R0", "1R5", "68R", "470K", "6M8"}},
                    SeriesCase{"E12", ESeries::E12, &kE12, {"1R2", "82R", "820R", "3K9", "8M2"}},
                    SeriesCase{"E24", ESeries::E24, &kE24, {"2R7", "30R", "330R", "4K3", "9M1"}},
                    SeriesCase{"E48", ESeries::E48, &kE48, {"1R00", "1R05", "95R3", "9M53"}},
                    SeriesCase{
                        "E96",
                        ESeries::E96,
                        &kE96,
                        {"1R00", "1R02", "10R2", "102R", "1K02", "10K2", "102K", "1M02", "9M76"}},
                    SeriesCase{"E192", ESeries::E192, &kE192, {"9R20", "920R", "9K20", "9M88"}}),
    CaseName<SeriesCase>);

TEST(ESeriesOrderTest, ThreeDigitListStartsAndEndsAsWritten) {
    const auto values = SeriesValues(ESeries::E96);
    // 7 * 96 + 1. Each decade takes 96 places, so indices 96, 192 and 288 open the decades of
    // 10R0, 100R and 1K00.
    ASSERT_EQ(values.size(), 673u);
    EXPECT_EQ(values[0], "1R00");
    EXPECT_EQ(values[1], "1R02");
    EXPECT_EQ(values[96], "10R0");
    EXPECT_EQ(values[97], "10R2");
    EXPECT_EQ(values[192], "100R");
    EXPECT_EQ(values[288], "1K00");
    EXPECT_EQ(values[671], "9M76");
    EXPECT_EQ(values[672], "10M");
}

TEST(ESeriesOrderTest, E24IsTheBatchList) {
    const auto values = SeriesValues(ESeries::E24);
    const auto& e24 = E24Values();
    ASSERT_EQ(values.size(), e24.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(values[i], e24[i]);
    }
}

// The lookup is exact: case counts, blanks are not trimmed, and an empty name gives nullopt like
// any other unknown one.
TEST(ESeriesOrderTest, UnknownNamesAreNoSeries) {
    EXPECT_EQ(SeriesNamed("E5"), std::nullopt);
    EXPECT_EQ(SeriesNamed("e24"), std::nullopt);
    EXPECT_EQ(SeriesNamed(""), std::nullopt);
    EXPECT_EQ(SeriesNamed("E24 "), std::nullopt);
}

}  // namespace
}  // namespace zorvane
