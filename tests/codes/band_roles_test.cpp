/*
 * Ties together three views of a band code: which role each position has, which colours each role
 * offers, and which colours the decoder accepts. The first two are compared with fixed tables. The
 * last test then builds a valid code for each supported band count, swaps one band at a time for
 * every colour, and requires the decoder to accept it exactly when the role offers that colour. A
 * change to the offered colours or to the decoder alone therefore fails here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "band_code.h"
#include "band_roles.h"
#include "case_name.h"

namespace zorvane {
namespace {

using enum IecColour;

struct RolesCase {
    std::string name;
    int bands;
    // Listed in reading order. Empty for a count that is no code, as with 2 and 7 below, so an
    // unsupported count is reported without an exception.
    std::vector<BandRole> roles;
};

class BandRolesTest : public testing::TestWithParam<RolesCase> {};

// Vector equality checks length and order too: five bands differ from four by a second Digit
// before the Multiplier, and six add a Coefficient at the end.
TEST_P(BandRolesTest, NamesEachBand) {
    EXPECT_EQ(BandRoles(GetParam().bands), GetParam().roles);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, BandRolesTest,
    testing::Values(RolesCase{"One", 1, {BandRole::ZeroLink}},
                    RolesCase{
                        "Three", 3, {BandRole::FirstDigit, BandRole::Digit, BandRole::Multiplier}},
                    RolesCase{"Four",
                              4,
                              {BandRole::FirstDigit, BandRole::Digit, BandRole::Multiplier,
                               BandRole::Tolerance}},
                    RolesCase{"Five",
                              5,
                              {BandRole::FirstDigit, BandRole::Digit, BandRole::Digit,
                               BandRole::Multiplier, BandRole::Tolerance}},
                    RolesCase{"Six",
                              6,
                              {BandRole::FirstDigit, BandRole::Digit, BandRole::Digit,
                               BandRole::Multiplier, BandRole::Tolerance, BandRole::Coefficient}},
                    RolesCase{"Two", 2, {}}, RolesCase{"Seven", 7, {}}),
    CaseName<RolesCase>);

struct ColoursCase {
    std::string name;
    BandRole role;
    std::vector<IecColour> colours;
};

class ColoursForTest : public testing::TestWithParam<ColoursCase> {};

// The order of the colours counts as well as their presence. Black is missing from FirstDigit,
// which keeps a code from starting with zero, yet it is the first choice for Digit.
TEST_P(ColoursForTest, OffersTheColoursOfTheRole) {
    EXPECT_EQ(ColoursFor(GetParam().role), GetParam().colours);
}

INSTANTIATE_TEST_SUITE_P(
    Roles, ColoursForTest,
    testing::Values(
        ColoursCase{"ZeroLink", BandRole::ZeroLink, {Black}},
        ColoursCase{"FirstDigit",
                    BandRole::FirstDigit,
                    {Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, White}},
        ColoursCase{"Digit",
                    BandRole::Digit,
                    {Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, White}},
        ColoursCase{"Multiplier",
                    BandRole::Multiplier,
                    {Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, White, Silver,
                     Gold, Pink}},
        ColoursCase{"Tolerance",
                    BandRole::Tolerance,
                    {Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, Silver, Gold}},
        ColoursCase{"Coefficient",
                    BandRole::Coefficient,
                    {Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey}}),
    CaseName<ColoursCase>);

// A colour is offered for a band exactly when the decoder reads it there.
TEST(BandRoles, OfferedColoursAreTheOnesTheDecoderReads) {
    // These are the counts for which BandRoles gives a non-empty list; any other count would leave
    // the loops below with nothing to check.
    for (const int count : {1, 3, 4, 5, 6}) {
        const std::vector<BandRole> roles = BandRoles(count);
        std::vector<IecColour> bands;
        for (const BandRole role : roles) {
            // The first offered colour of each role makes a code the decoder should read, for
            // example brown, black, black, brown for four bands. With the other bands valid, a
            // refusal can be put down to the one being changed. front() needs every role to offer
            // at least one colour.
            bands.push_back(ColoursFor(role).front());
        }
        for (std::size_t place = 0; place < roles.size(); ++place) {
            const std::vector<IecColour> offered = ColoursFor(roles[place]);
            for (const IecColour colour : kAllIecColours) {
                // A fresh copy for each colour keeps exactly one band different from the valid
                // code.
                std::vector<IecColour> tried = bands;
                tried[place] = colour;
                // Turns the decoder's answer into a bool. Only CodeRefused counts as a refusal;
                // any other exception escapes and fails the test.
                const bool reads = [&tried] {
                    try {
                        (void)DecodeBands(tried);
                        return true;
                    } catch (const CodeRefused&) {
                        return false;
                    }
                }();
                const bool isOffered =
                    std::find(offered.begin(), offered.end(), colour) != offered.end();
                // Compared both ways: an offered colour that is refused fails, and so does an
                // accepted colour that is not offered. The message counts bands from one.
                EXPECT_EQ(reads, isOffered)
                    << count << " bands, band " << place + 1 << ", " << ColourWord(colour);
            }
        }
    }
}

}  // namespace
}  // namespace zorvane
