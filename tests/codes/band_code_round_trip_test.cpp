/*
 * Encodes a long run of standard resistor values into colour bands and decodes the bands again.
 * Each case picks a decade of values, a band count and the tolerance and coefficient to ask for.
 * The decade is repeated over powers of ten up to 1 gigaohm, the expected bands are built from the
 * decimal digits independently of the encoder, and the encoder's bands are then fed to the
 * decoder, which must give the same value, tolerance and coefficient.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "band_code.h"
#include "case_name.h"

namespace zorvane {
namespace {

// IEC 60063 for one decade, typed from the standard's tables.
const std::vector<int> kE24 = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                               33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

// These have three figures, so they need the three digit bands of a five or six band code; the two
// figures of kE24 fit three or four bands.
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

// Multiplier colours by power of ten in ohms, from x0.001 on.
const std::vector<IecColour> kMultipliers = {
    IecColour::Pink,   IecColour::Silver, IecColour::Gold,   IecColour::Black, IecColour::Brown,
    IecColour::Red,    IecColour::Orange, IecColour::Yellow, IecColour::Green, IecColour::Blue,
    IecColour::Violet, IecColour::Grey,   IecColour::White};

// One series with one kind of band code. The decade points to a vector at namespace scope, which
// outlives the tests. An empty tolerance asks for the default, and shownTolerance is then what
// that default must be.
struct RoundTripCase {
    std::string name;
    const std::vector<int>* decade;
    int bands;
    std::optional<double> tolerance;  // asked for
    std::optional<int> tcr;
    double shownTolerance;
    std::vector<IecColour> tail;  // the tolerance and coefficient bands
};

void PrintTo(const RoundTripCase& c, std::ostream* out) {
    *out << c.name;
}

// Keeps the digits and the power of ten beside the product, so the test can build the expected
// bands without taking the value apart: value = digits x 10^exponent.
struct SeriesValue {
    Milliohms value;
    int digits;
    int exponent;  // of ten, in milliohms
};

// The decade's values from 0.1 ohm up to and with 1 gigaohm.
[[nodiscard]] std::vector<SeriesValue> ValuesUpToOneGigaohm(const std::vector<int>& decade) {
    std::vector<SeriesValue> values;
    // Both decades have to start at 100 milliohms: 10 x 10^1 for two figures, 100 x 10^0 for
    // three.
    const int firstExponent = decade.front() < 100 ? 1 : 0;
    std::int64_t power = firstExponent == 1 ? 10 : 1;
    for (int exponent = firstExponent;; ++exponent, power *= 10) {
        for (const int digits : decade) {
            const Milliohms value = digits * power;
            // Each decade ascends and the next one starts above its end, so the first value past
            // the limit ends the whole list. This is the loop's only exit, and it comes long
            // before power could overflow.
            if (value > 1'000'000'000'000) {
                return values;
            }
            values.push_back({value, digits, exponent});
        }
    }
}

class BandCodeRoundTripTest : public testing::TestWithParam<RoundTripCase> {};

TEST_P(BandCodeRoundTripTest, EveryValueEncodesToItsDigitsAndDecodesBack) {
    const auto& c = GetParam();
    const auto values = ValuesUpToOneGigaohm(*c.decade);
    // Guards the range itself: the list has to end exactly at 1 gigaohm. For kE24 that is ten full
    // decades and one value, 241 in all.
    ASSERT_EQ(values.back().value, 1'000'000'000'000);
    for (const SeriesValue& v : values) {
        const ResistorCode code = EncodeResistor(v.value, {c.bands, c.tolerance, c.tcr});
        std::vector<IecColour> expected;
        for (const char digit : std::to_string(v.digits)) {
            // The cast relies on the digit colours having the enumerator values 0 to 9, from black
            // to white.
            expected.push_back(static_cast<IecColour>(digit - '0'));
        }
        // Exponents count in milliohms and the multiplier list starts at x0.001 ohm, so the
        // exponent is the index. 4K7 is 47 x 10^5 milliohms, and entry 5 is red, x100 ohms.
        expected.push_back(kMultipliers[static_cast<std::size_t>(v.exponent)]);
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        // Fatal, so a fault in the encoder stops the case at its first wrong value instead of
        // being reported for each one after it.
        ASSERT_EQ(code.bands, expected) << v.value;
        EXPECT_EQ(code.value, v.value);
        EXPECT_EQ(code.tolerancePercent, c.shownTolerance);
        EXPECT_EQ(code.tcrPpm, c.tcr);

        const ResistorCode decoded = DecodeBands(code.bands);
        EXPECT_EQ(decoded.value, v.value);
        EXPECT_EQ(decoded.tolerancePercent, c.shownTolerance);
        EXPECT_EQ(decoded.tcrPpm, c.tcr);
        EXPECT_EQ(decoded.bands, code.bands);
    }
}

// The tail is empty for three bands, where the missing tolerance band itself stands for 20%. The
// six band cases ask for a coefficient, and their tail holds the tolerance first and the
// coefficient second.
INSTANTIATE_TEST_SUITE_P(
    Series, BandCodeRoundTripTest,
    testing::Values(
        RoundTripCase{"E24ThreeBands", &kE24, 3, std::nullopt, std::nullopt, 20.0, {}},
        RoundTripCase{"E24FourBands", &kE24, 4, std::nullopt, std::nullopt, 5.0, {IecColour::Gold}},
        RoundTripCase{
            "E24FourBandsTenPercent", &kE24, 4, 10.0, std::nullopt, 10.0, {IecColour::Silver}},
        RoundTripCase{
            "E192FiveBands", &kE192, 5, std::nullopt, std::nullopt, 1.0, {IecColour::Brown}},
        RoundTripCase{
            "E192FiveBandsQuarterPercent", &kE192, 5, 0.25, std::nullopt, 0.25, {IecColour::Blue}},
        RoundTripCase{
            "E192SixBands", &kE192, 6, std::nullopt, 50, 1.0, {IecColour::Brown, IecColour::Red}},
        RoundTripCase{
            "E192SixBandsTightest", &kE192, 6, 0.01, 1, 0.01, {IecColour::Grey, IecColour::Grey}}),
    CaseName<RoundTripCase>);

}  // namespace
}  // namespace zorvane
