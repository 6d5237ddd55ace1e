/*
 * Follows a resistance from its number to the texts shown for it: colour words, a spaced
 * description, a value line, the meaning of each band and the range its tolerance allows. Each
 * case is encoded once per test, and the results are compared with literal strings. One test sends
 * the encoded bands back through the decoder and expects the same value line, meanings and range,
 * so nothing may depend on information that the colours do not carry. Separate tests cover the
 * multiplier, tolerance and coefficient texts alone.
 */
#include "code_texts.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"

namespace zorvane {
namespace {

// A value's code and every text written for it.
struct CodeTextCase {
    std::string name;
    // In thousandths of an ohm, so 4'700'000 is 4.7 kΩ and 10 is a hundredth of an ohm.
    Milliohms value;
    // Band count, tolerance in percent and temperature coefficient in ppm/K, in that order. Fields
    // left empty are chosen by the encoder: 4.7 kΩ gets four bands and 5%, while 999 GΩ, with
    // three figures, gets five bands and 1%.
    BandCodeRequest request;
    std::string words;
    std::string description;
    std::string valueLine;
    // One entry per band, in band order. A three-band code has no entry for its 20%, because no
    // band shows it.
    std::vector<std::string> meanings;
    // Empty for the zero-ohm link, which has no tolerance.
    std::optional<std::string> range;
};

void PrintTo(const CodeTextCase& c, std::ostream* out) {
    *out << c.name;
}

class CodeTextsTest : public testing::TestWithParam<CodeTextCase> {
  protected:
    // Encodes anew on each call from the current case, so the tests share no state. It can be
    // static because GetParam is static, and it is protected because each TEST_P body is a class
    // derived from this fixture.
    [[nodiscard]] static ResistorCode Code() {
        return EncodeResistor(GetParam().value, GetParam().request);
    }
};

TEST_P(CodeTextsTest, WritesTheColourWords) {
    EXPECT_EQ(BandWordsLine(Code().bands), GetParam().words);
}

// The expected text begins and ends with a space; those spaces are part of the result and must
// survive edits to the table.
TEST_P(CodeTextsTest, WritesTheDescription) {
    EXPECT_EQ(BandDescription(Code().bands), GetParam().description);
}

TEST_P(CodeTextsTest, WritesTheValueLine) {
    EXPECT_EQ(CodeValueLine(Code()), GetParam().valueLine);
}

TEST_P(CodeTextsTest, SaysWhatEachBandStandsFor) {
    EXPECT_EQ(BandMeanings(Code()), GetParam().meanings);
}

// The ends are the value plus and minus its tolerance: 5% of 4.7 kΩ is 235 Ω, giving 4.465 kΩ and
// 4.935 kΩ.
TEST_P(CodeTextsTest, WritesTheToleranceRange) {
    EXPECT_EQ(ToleranceRangeText(Code()), GetParam().range);
}

// The decoded code says the same as the encoded one.
TEST_P(CodeTextsTest, DecodedBandsSayTheSame) {
    // Only the colours are passed on, so value, tolerance and coefficient must be recovered from
    // them. With three bands the decoder has to supply 20% itself to match the value line and
    // range.
    const ResistorCode decoded = DecodeBands(Code().bands);
    EXPECT_EQ(CodeValueLine(decoded), GetParam().valueLine);
    EXPECT_EQ(BandMeanings(decoded), GetParam().meanings);
    EXPECT_EQ(ToleranceRangeText(decoded), GetParam().range);
}

// A coefficient request alone leads to six bands: 1 kΩ with 50 ppm/K becomes 100 x10 with the
// default 1%, then red. Range ends choose their units separately, so 1 kΩ at 1% runs from 990 Ω to
// 1.01 kΩ. Above 999 GΩ the unit stays GΩ, as in 1008.99 GΩ.
INSTANTIATE_TEST_SUITE_P(
    Codes, CodeTextsTest,
    testing::Values(CodeTextCase{"FourBands",
                                 4'700'000,
                                 {},
                                 "yellow violet red gold",
                                 " Yellow - Violet - Red - Gold ",
                                 "4K7  5%",
                                 {"4", "7", "x100", "±5%"},
                                 "4.465 kΩ to 4.935 kΩ"},
                    CodeTextCase{
                        "ZeroOhmLink", 0, {}, "black", " Black ", "0R", {"0 Ω"}, std::nullopt},
                    CodeTextCase{"ThreeBandsAreTwentyPercent",
                                 4'700'000,
                                 {std::nullopt, 20.0, std::nullopt},
                                 "yellow violet red",
                                 " Yellow - Violet - Red ",
                                 "4K7  20%",
                                 {"4", "7", "x100"},
                                 "3.76 kΩ to 5.64 kΩ"},
                    CodeTextCase{"SixBands",
                                 1'000'000,
                                 {std::nullopt, std::nullopt, 50},
                                 "brown black black brown brown red",
                                 " Brown - Black - Black - Brown - Brown - Red ",
                                 "1K  1%  50 ppm/K",
                                 {"1", "0", "0", "x10", "±1%", "50 ppm/K"},
                                 "990 Ω to 1.01 kΩ"},
                    CodeTextCase{"PinkMultiplier",
                                 10,
                                 {},
                                 "brown black pink gold",
                                 " Brown - Black - Pink - Gold ",
                                 "R01  5%",
                                 {"1", "0", "x0.001", "±5%"},
                                 "0.0095 Ω to 0.0105 Ω"},
                    // The finest range: a hundredth of a percent of a hundredth of an ohm.
                    CodeTextCase{"FinestRange",
                                 10,
                                 {4, 0.01, std::nullopt},
                                 "brown black pink grey",
                                 " Brown - Black - Pink - Grey ",
                                 "R01  0.01%",
                                 {"1", "0", "x0.001", "±0.01%"},
                                 "0.009999 Ω to 0.010001 Ω"},
                    CodeTextCase{"Largest",
                                 kMaxMilliohms,
                                 {},
                                 "white white white white brown",
                                 " White - White - White - White - Brown ",
                                 "999G  1%",
                                 {"9", "9", "9", "x10^9", "±1%"},
                                 "989.01 GΩ to 1008.99 GΩ"},
                    CodeTextCase{"GoldMultiplierOrangeTolerance",
                                 4'750,
                                 {std::nullopt, 0.05, std::nullopt},
                                 "yellow violet green silver orange",
                                 " Yellow - Violet - Green - Silver - Orange ",
                                 "4R75  0.05%",
                                 {"4", "7", "5", "x0.01", "±0.05%"},
                                 "4.747625 Ω to 4.752375 Ω"}),
    CaseName<CodeTextCase>);

struct MultiplierCase {
    std::string name;
    int exponent;
    std::string text;
};

void PrintTo(const MultiplierCase& c, std::ostream* out) {
    *out << c.name;
}

class MultiplierTextTest : public testing::TestWithParam<MultiplierCase> {};

// Factors are written out up to x1000 and as a power from 10^4 on, so exponents 3 and 4 sit on
// either side of the switch.
TEST_P(MultiplierTextTest, WritesTheFactor) {
    EXPECT_EQ(MultiplierText(GetParam().exponent), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Exponents, MultiplierTextTest,
    testing::Values(MultiplierCase{"Pink", -3, "x0.001"}, MultiplierCase{"Silver", -2, "x0.01"},
                    MultiplierCase{"Gold", -1, "x0.1"}, MultiplierCase{"Black", 0, "x1"},
                    MultiplierCase{"Brown", 1, "x10"}, MultiplierCase{"Orange", 3, "x1000"},
                    MultiplierCase{"Yellow", 4, "x10^4"}, MultiplierCase{"White", 9, "x10^9"}),
    CaseName<MultiplierCase>);

// A tolerance carries the ± sign on its band, unlike in the value line; a coefficient is written
// without a sign.
TEST(BandTextTest, ToleranceAndCoefficient) {
    EXPECT_EQ(ToleranceBandText(0.25), "±0.25%");
    EXPECT_EQ(ToleranceBandText(10.0), "±10%");
    EXPECT_EQ(TcrText(250), "250 ppm/K");
}

}  // namespace
}  // namespace zorvane
