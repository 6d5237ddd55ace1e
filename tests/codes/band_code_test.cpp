/*
 * Checks the translation between a resistance in milliohms and its colour bands, in both
 * directions, case by case. Encoding takes a value and a request whose band count, tolerance and
 * coefficient may each be left open, and the result reports the bands together with the tolerance
 * and coefficient they stand for. Decoding takes the bands alone. What cannot be shown or read
 * ends in a CodeRefused exception, and the refusal tables fix its message word for word, since it
 * tells the user which band, value or option is at fault.
 */
#include "band_code.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"

namespace zorvane {
namespace {

using C = IecColour;

// One request and the code it must give. The unnamed namespace keeps this type apart from the
// EncodeCase of the smd command tests, so both can be linked into one program.
struct EncodeCase {
    std::string name;
    Milliohms value;
    // Holds the band count, the tolerance in percent and the coefficient in ppm/K, in that order.
    // An empty optional leaves the choice to the encoder, and {} leaves all three open.
    BandCodeRequest request;
    std::vector<IecColour> bands;
    // The tolerance that the finished code stands for, which is the default where the request
    // names none. It is empty for the zero-ohm link, which is not the same as a tolerance of 0.
    std::optional<double> tolerance;
};

void PrintTo(const EncodeCase& c, std::ostream* out) {
    *out << c.name;
}

class EncodeResistorTest : public testing::TestWithParam<EncodeCase> {};

TEST(DefaultToleranceTest, FollowsTheBandCount) {
    // One band is the zero-ohm link, which has no tolerance at all.
    EXPECT_EQ(DefaultTolerance(1), std::nullopt);
    // Three bands have no room for a tolerance band, and its absence is read as 20%.
    EXPECT_EQ(DefaultTolerance(3), 20.0);
    EXPECT_EQ(DefaultTolerance(4), 5.0);
    EXPECT_EQ(DefaultTolerance(5), 1.0);
    EXPECT_EQ(DefaultTolerance(6), 1.0);
}

// Where the request leaves the band count open, the cases fix how it is chosen. A coefficient
// leads to six bands and a tolerance of 20% to three. 2% leads to five bands even for 4K7, which
// has only two figures, while 10% stays with four. With no tolerance given, four bands are used if
// they can show the value and five if they cannot, as for 4K75.
TEST_P(EncodeResistorTest, GivesTheBands) {
    const auto& c = GetParam();
    const ResistorCode code = EncodeResistor(c.value, c.request);
    EXPECT_EQ(code.bands, c.bands);
    EXPECT_EQ(code.tolerancePercent, c.tolerance);
    // The case needs no expected coefficient of its own: there is no default for it, so the result
    // has to repeat the request, empty or not.
    EXPECT_EQ(code.tcrPpm, c.request.tcrPpm);
    // The encoder may not round: the value in the result is the one that was passed in.
    EXPECT_EQ(code.value, c.value);
}

// Values are in milliohms and multipliers in ohms. 4'700'000 is 4700 ohms: 47 x 100 in four bands
// (yellow, violet, red), but 470 x 10 in five (yellow, violet, black, brown). The limits follow
// from the digits: four bands run from 10 x 0.001 ohm, which is 10 milliohms, to 99 x 10^9 ohms,
// and five bands reach 999 x 10^9. 100 gigaohms is therefore the first round value past four
// bands, and it moves to five even when 5% is asked for.
INSTANTIATE_TEST_SUITE_P(
    Values, EncodeResistorTest,
    testing::Values(
        EncodeCase{"DefaultFourBands", 4'700'000, {}, {C::Yellow, C::Violet, C::Red, C::Gold}, 5.0},
        EncodeCase{"ZeroIsOneBlackBand", 0, {}, {C::Black}, std::nullopt},
        EncodeCase{
            "ZeroAskedAsOneBand", 0, {1, std::nullopt, std::nullopt}, {C::Black}, std::nullopt},
        EncodeCase{"TwentyPercentIsThreeBands",
                   4'700'000,
                   {std::nullopt, 20.0, std::nullopt},
                   {C::Yellow, C::Violet, C::Red},
                   20.0},
        EncodeCase{"ThreeFiguresAreFiveBands",
                   4'750'000,
                   {},
                   {C::Yellow, C::Violet, C::Green, C::Brown, C::Brown},
                   1.0},
        EncodeCase{"TwoPercentIsFiveBands",
                   4'700'000,
                   {std::nullopt, 2.0, std::nullopt},
                   {C::Yellow, C::Violet, C::Black, C::Brown, C::Red},
                   2.0},
        EncodeCase{"TenPercentStaysFourBands",
                   4'700'000,
                   {std::nullopt, 10.0, std::nullopt},
                   {C::Yellow, C::Violet, C::Red, C::Silver},
                   10.0},
        EncodeCase{"CoefficientIsSixBands",
                   4'700'000,
                   {std::nullopt, std::nullopt, 100},
                   {C::Yellow, C::Violet, C::Black, C::Brown, C::Brown, C::Brown},
                   1.0},
        EncodeCase{"GoldMultiplier", 4'700, {}, {C::Yellow, C::Violet, C::Gold, C::Gold}, 5.0},
        EncodeCase{"SilverMultiplier", 470, {}, {C::Yellow, C::Violet, C::Silver, C::Gold}, 5.0},
        EncodeCase{"PinkMultiplier", 47, {}, {C::Yellow, C::Violet, C::Pink, C::Gold}, 5.0},
        EncodeCase{"SmallestFourBand", 10, {}, {C::Brown, C::Black, C::Pink, C::Gold}, 5.0},
        EncodeCase{"PinkUnderFiveBands",
                   470,
                   {5, std::nullopt, std::nullopt},
                   {C::Yellow, C::Violet, C::Black, C::Pink, C::Brown},
                   1.0},
        EncodeCase{"LargestFourBand",
                   99'000'000'000'000,
                   {},
                   {C::White, C::White, C::White, C::Gold},
                   5.0},
        EncodeCase{"LargestFiveBand",
                   999'000'000'000'000,
                   {},
                   {C::White, C::White, C::White, C::White, C::Brown},
                   1.0},
        EncodeCase{"OneOhmFiveBands",
                   1'000,
                   {5, std::nullopt, std::nullopt},
                   {C::Brown, C::Black, C::Black, C::Silver, C::Brown},
                   1.0},
        EncodeCase{"GreyTolerance",
                   1'000'000,
                   {std::nullopt, 0.01, std::nullopt},
                   {C::Brown, C::Black, C::Black, C::Brown, C::Grey},
                   0.01},
        EncodeCase{"OrangeTolerance",
                   1'000'000,
                   {std::nullopt, 0.05, 15},
                   {C::Brown, C::Black, C::Black, C::Brown, C::Orange, C::Orange},
                   0.05},
        EncodeCase{"FiveBandsAskedForTwoFigures",
                   10'000'000'000,
                   {5, std::nullopt, std::nullopt},
                   {C::Brown, C::Black, C::Black, C::Green, C::Brown},
                   1.0},
        // Without --bands the fewest bands that show the value: 4 show up to 99G.
        EncodeCase{"NinetyNineGigaohmInFourBands",
                   99'000'000'000'000,
                   {},
                   {C::White, C::White, C::White, C::Gold},
                   5.0},
        EncodeCase{"HundredGigaohmInFiveBands",
                   100'000'000'000'000,
                   {},
                   {C::Brown, C::Black, C::Black, C::White, C::Brown},
                   1.0},
        EncodeCase{"HundredGigaohmAtFivePercent",
                   100'000'000'000'000,
                   {std::nullopt, 5.0, std::nullopt},
                   {C::Brown, C::Black, C::Black, C::White, C::Gold},
                   5.0},
        EncodeCase{"FourBandsAskedWithOnePercent",
                   10'000'000'000,
                   {4, 1.0, std::nullopt},
                   {C::Brown, C::Black, C::Blue, C::Brown},
                   1.0}),
    CaseName<EncodeCase>);

// A request that must be refused, with the exact message and the kind of refusal.
struct RefusalCase {
    std::string name;
    Milliohms value;
    BandCodeRequest request;
    std::string message;
    // Input where the value does not suit the bands, such as a figure too many or a value out of
    // range. Request where the band count, tolerance or coefficient asked for cannot be had,
    // whatever the figures of the value.
    RefusalKind kind;
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.name;
}

class EncodeRefusalTest : public testing::TestWithParam<RefusalCase> {};

// The result is cast to void because only the exception matters. An exception of another type is
// not caught here and fails the test through GoogleTest.
TEST_P(EncodeRefusalTest, RefusesWithTheMessage) {
    const auto& c = GetParam();
    try {
        (void)EncodeResistor(c.value, c.request);
        // Reached only when the encoder returns, so a request that is wrongly accepted cannot pass
        // unnoticed.
        FAIL() << "not refused";
    } catch (const CodeRefused& refusal) {
        EXPECT_EQ(std::string(refusal.what()), c.message);
        // The kind is checked apart from the message because callers can branch on it without
        // reading the text.
        EXPECT_EQ(refusal.Kind(), c.kind);
    }
}

// The nearest values in a message come from stepping the last digit that fits: 4K75 in four bands
// lies between 47 x 100 and 48 x 100. For 9K95 the upper neighbour of 99 x 100 would be 100 x 100,
// which two digits cannot hold, so it has to become 10 x 1000 and print as 10K. A tolerance of 20%
// fixes three bands, so 100G is refused there, where 5% lets the encoder move on to five bands. An
// explicit count of four refuses it in the same way.
INSTANTIATE_TEST_SUITE_P(
    Requests, EncodeRefusalTest,
    testing::Values(
        RefusalCase{"ThirdFigureInFourBands",
                    4'750'000,
                    {4, std::nullopt, std::nullopt},
                    "4 bands show 2 significant figures, so not 4K75; the nearest values they "
                    "show are 4K7 and 4K8.",
                    RefusalKind::Input},
        RefusalCase{"FourthFigureInFiveBands",
                    4'753'000,
                    {},
                    "5 bands show 3 significant figures, so not 4K753; the nearest values they "
                    "show are 4K75 and 4K76.",
                    RefusalKind::Input},
        RefusalCase{"RoundsUpIntoTheNextDecade",
                    9'950'000,
                    {4, std::nullopt, std::nullopt},
                    "4 bands show 2 significant figures, so not 9K95; the nearest values they "
                    "show are 9K9 and 10K.",
                    RefusalKind::Input},
        RefusalCase{"ThirdFigureInThreeBands",
                    4'750'000,
                    {std::nullopt, 20.0, std::nullopt},
                    "3 bands show 2 significant figures, so not 4K75; the nearest values they "
                    "show are 4K7 and 4K8.",
                    RefusalKind::Input},
        RefusalCase{
            "BelowPink", 5, {}, "4 bands show nothing below R01, so not R005.", RefusalKind::Input},
        RefusalCase{"BelowPinkInFiveBands",
                    50,
                    {5, std::nullopt, std::nullopt},
                    "5 bands show nothing below R1, so not R05.",
                    RefusalKind::Input},
        RefusalCase{"AboveWhite",
                    100'000'000'000'000,
                    {4, std::nullopt, std::nullopt},
                    "4 bands show nothing above 99G, so not 100G.",
                    RefusalKind::Input},
        RefusalCase{"NonZeroAsOneBand",
                    4'700'000,
                    {1, std::nullopt, std::nullopt},
                    "1 band is the zero-ohm link; 4K7 needs 3 bands or more.",
                    RefusalKind::Input},
        RefusalCase{"ZeroAsFourBands",
                    0,
                    {4, std::nullopt, std::nullopt},
                    "Zero ohm is shown by 1 black band, not by 4 bands.",
                    RefusalKind::Input},
        RefusalCase{"ToleranceOfTheLink",
                    0,
                    {std::nullopt, 5.0, std::nullopt},
                    "The zero-ohm link has no tolerance band.",
                    RefusalKind::Request},
        RefusalCase{"TwoBands",
                    4'700'000,
                    {2, std::nullopt, std::nullopt},
                    "A resistor has 1, 3, 4, 5 or 6 bands, not 2.",
                    RefusalKind::Request},
        RefusalCase{"SevenBands",
                    4'700'000,
                    {7, std::nullopt, std::nullopt},
                    "A resistor has 1, 3, 4, 5 or 6 bands, not 7.",
                    RefusalKind::Request},
        RefusalCase{"ToleranceOnThreeBands",
                    4'700'000,
                    {3, 5.0, std::nullopt},
                    "3 bands have no tolerance band and stand for 20%, not 5%.",
                    RefusalKind::Request},
        RefusalCase{"TwentyPercentOnFourBands",
                    4'700'000,
                    {4, 20.0, std::nullopt},
                    "20% is shown by leaving the tolerance band out, that is by 3 bands.",
                    RefusalKind::Request},
        RefusalCase{"UnknownTolerance",
                    4'700'000,
                    {std::nullopt, 3.0, std::nullopt},
                    "No band colour stands for a tolerance of 3%; the tolerances are 0.01%, "
                    "0.02%, 0.05%, 0.1%, 0.25%, 0.5%, 1%, 2%, 5%, 10% or 20%.",
                    RefusalKind::Request},
        RefusalCase{"CoefficientWithoutSixBands",
                    4'700'000,
                    {5, std::nullopt, 100},
                    "A temperature coefficient needs 6 bands, not 5 bands.",
                    RefusalKind::Request},
        RefusalCase{"UnknownCoefficient",
                    4'700'000,
                    {std::nullopt, std::nullopt, 200},
                    "No band colour stands for 200 ppm/K; the coefficients are 1, 5, 10, 15, 20, "
                    "25, 50, 100 or 250.",
                    RefusalKind::Request},
        RefusalCase{"Negative",
                    -4'700'000,
                    {4, std::nullopt, std::nullopt},
                    "A resistance cannot be negative.",
                    RefusalKind::Input},
        RefusalCase{"SixBandsWithoutCoefficient",
                    4'700'000,
                    {6, std::nullopt, std::nullopt},
                    "6 bands need a temperature coefficient.",
                    RefusalKind::Request},
        RefusalCase{"AboveWhiteInThreeBands",
                    100'000'000'000'000,
                    {std::nullopt, 20.0, std::nullopt},
                    "3 bands show nothing above 99G, so not 100G.",
                    RefusalKind::Input}),
    CaseName<RefusalCase>);

// A row of bands in reading order, with the value in milliohms and whatever the remaining bands
// stand for.
struct DecodeCase {
    std::string name;
    std::vector<IecColour> bands;
    Milliohms value;
    // Empty for the zero-ohm link alone. For three bands it is 20.0, although no band shows it.
    std::optional<double> tolerance;
    // Filled only for six bands, since the coefficient is the sixth band.
    std::optional<int> tcr;
};

void PrintTo(const DecodeCase& c, std::ostream* out) {
    *out << c.name;
}

class DecodeBandsTest : public testing::TestWithParam<DecodeCase> {};

// The number of bands decides what each one means. Three and four bands start with two digits,
// five and six with three; the multiplier comes next, then the tolerance from four bands on, and
// the coefficient as the sixth. The same colour thus changes its meaning with its place: brown is
// 1 as a digit, x10 as a multiplier and 1% as a tolerance.
TEST_P(DecodeBandsTest, ReadsTheValue) {
    const auto& c = GetParam();
    const ResistorCode code = DecodeBands(c.bands);
    EXPECT_EQ(code.value, c.value);
    EXPECT_EQ(code.tolerancePercent, c.tolerance);
    EXPECT_EQ(code.tcrPpm, c.tcr);
    // The result carries the bands it was read from, in the order given, so decoding does not turn
    // a code around to find a better reading.
    EXPECT_EQ(code.bands, c.bands);
}

// Red, red, green, gold, grey is 225 x 0.1 = 22.5 ohms, or 22'500 milliohms, at 0.01%. Yellow,
// violet, green, red, violet, black is 475 x 100 = 47.5 kilohms at 0.1%, and the final black
// stands for 250 ppm/K, not for 0. Brown, black, black shows that black is a valid second digit
// and also the multiplier x1: 10 ohms.
INSTANTIATE_TEST_SUITE_P(
    Codes, DecodeBandsTest,
    testing::Values(
        DecodeCase{"ZeroOhmLink", {C::Black}, 0, std::nullopt, std::nullopt},
        DecodeCase{"ThreeBands", {C::Yellow, C::Violet, C::Red}, 4'700'000, 20.0, std::nullopt},
        DecodeCase{
            "FourBands", {C::Yellow, C::Violet, C::Red, C::Gold}, 4'700'000, 5.0, std::nullopt},
        DecodeCase{
            "FourBandsPink", {C::Brown, C::Black, C::Pink, C::Silver}, 10, 10.0, std::nullopt},
        DecodeCase{"FiveBands",
                   {C::Brown, C::Black, C::Black, C::Brown, C::Brown},
                   1'000'000,
                   1.0,
                   std::nullopt},
        DecodeCase{"FiveBandsGreyTolerance",
                   {C::Red, C::Red, C::Green, C::Gold, C::Grey},
                   22'500,
                   0.01,
                   std::nullopt},
        DecodeCase{"SixBands",
                   {C::Yellow, C::Violet, C::Green, C::Red, C::Violet, C::Black},
                   47'500'000,
                   0.1,
                   250},
        DecodeCase{"SixBandsGreyCoefficient",
                   {C::White, C::White, C::White, C::White, C::Yellow, C::Grey},
                   999'000'000'000'000,
                   0.02,
                   1},
        DecodeCase{"BlackDigitsAfterTheFirst",
                   {C::Brown, C::Black, C::Black},
                   10'000,
                   20.0,
                   std::nullopt}),
    CaseName<DecodeCase>);

// Bands that stand for no resistor. Unlike the encoder's refusals, these cases fix the message
// only, not the kind.
struct DecodeRefusalCase {
    std::string name;
    std::vector<IecColour> bands;
    // Counts bands from 1, as a user does when looking at the part, not from 0 as the vector does.
    std::string message;
};

void PrintTo(const DecodeRefusalCase& c, std::ostream* out) {
    *out << c.name;
}

class DecodeRefusalTest : public testing::TestWithParam<DecodeRefusalCase> {};

// The message has to name the first band at fault and its colour, so that the user knows where to
// look again.
TEST_P(DecodeRefusalTest, RefusesNamingTheBand) {
    try {
        (void)DecodeBands(GetParam().bands);
        // As with the encoder, coming this far means that invalid bands were accepted.
        FAIL() << "not refused";
    } catch (const CodeRefused& refusal) {
        EXPECT_EQ(std::string(refusal.what()), GetParam().message);
    }
}

// The cases go through the places in order: the band count, the single band, the digits, the
// tolerance and the coefficient. Gold, silver and pink are multipliers but no digits. Black is
// refused as a first digit because 0 there would give one value several codes, yet it is the one
// colour accepted for a single band. White and black stand for no tolerance, and pink for none
// either, while white and gold have no coefficient. In five bands the tolerance is band 5, in four
// it is band 4, and the messages follow that.
INSTANTIATE_TEST_SUITE_P(
    Codes, DecodeRefusalTest,
    testing::Values(
        DecodeRefusalCase{"NoBands", {}, "A resistor has 1, 3, 4, 5 or 6 bands, not 0."},
        DecodeRefusalCase{
            "TwoBands", {C::Red, C::Red}, "A resistor has 1, 3, 4, 5 or 6 bands, not 2."},
        DecodeRefusalCase{"SevenBands", std::vector<IecColour>(7, C::Red),
                          "A resistor has 1, 3, 4, 5 or 6 bands, not 7."},
        DecodeRefusalCase{"SingleRedBand",
                          {C::Red},
                          "Band 1 is red, but a single band is the zero-ohm link, which is black."},
        DecodeRefusalCase{"GoldAsFirstDigit",
                          {C::Gold, C::Red, C::Red, C::Gold},
                          "Band 1 is gold, which stands for no digit."},
        DecodeRefusalCase{"PinkAsSecondDigit",
                          {C::Red, C::Pink, C::Red},
                          "Band 2 is pink, which stands for no digit."},
        DecodeRefusalCase{"SilverAsThirdDigit",
                          {C::Red, C::Red, C::Silver, C::Red, C::Brown},
                          "Band 3 is silver, which stands for no digit."},
        DecodeRefusalCase{"BlackFirstDigit",
                          {C::Black, C::Red, C::Red},
                          "Band 1 is black, but the first digit is never 0 (one black band alone "
                          "is the zero-ohm link)."},
        DecodeRefusalCase{"WhiteTolerance",
                          {C::Red, C::Red, C::Red, C::White},
                          "Band 4 is white, which stands for no tolerance."},
        DecodeRefusalCase{"BlackToleranceInFiveBands",
                          {C::Red, C::Red, C::Red, C::Red, C::Black},
                          "Band 5 is black, which stands for no tolerance."},
        DecodeRefusalCase{"PinkTolerance",
                          {C::Red, C::Red, C::Red, C::Red, C::Pink, C::Brown},
                          "Band 5 is pink, which stands for no tolerance."},
        DecodeRefusalCase{"GoldCoefficient",
                          {C::Red, C::Red, C::Red, C::Red, C::Brown, C::Gold},
                          "Band 6 is gold, which stands for no temperature coefficient."},
        DecodeRefusalCase{"WhiteCoefficient",
                          {C::Red, C::Red, C::Red, C::Red, C::Brown, C::White},
                          "Band 6 is white, which stands for no temperature coefficient."}),
    CaseName<DecodeRefusalCase>);

}  // namespace
}  // namespace zorvane
