// code then decode, for every tolerance colour, every coefficient colour and every band count:
// decode reads back the value, the tolerance and the coefficient that code was asked for.

#include <ostream>
#include <sstream>

#include "case_name.h"
#include "cli_test_fixture.h"

namespace zorvane {
namespace {

// One trip through both commands. The bands are the half-way point: code must print them and
// decode must turn them into the value line. Both ends are written out in full, so an error that
// the two commands share, such as the same wrong colour in each direction, still fails the test
// instead of cancelling out.
struct RoundTrip {
    // GoogleTest accepts only letters, digits and underscores in a test name and wants each name
    // once per suite, hence names such as FourBandsBrown, made of the band count and the colour
    // under test.
    std::string name;
    // A request may leave out options. With only --tcr 100, 4K75 is expected to come back with six
    // bands and a tolerance of 1%, so those cases also pin what code chooses by itself.
    std::vector<std::string> request;  // after "code"
    // Colours in reading order with one space between them and no line end; the test adds the line
    // end before it compares.
    std::string bands;                 // what code prints
    // The value, then the tolerance, then the coefficient, with two spaces between the parts. A
    // part that the bands do not carry is left out: five bands give "4K75  1%", six give "4K75  1%
    // 100 ppm/K", and the single black band gives "0R" alone.
    std::string valueLine;             // what decode prints first
};

// Prints the name alone when a case fails, in place of a dump of the struct's bytes; the failed
// comparisons show the bands and the values themselves.
void PrintTo(const RoundTrip& c, std::ostream* out) {
    *out << c.name;
}

// The fixture supplies Run and the parameter interface supplies GetParam. CliTest is a GoogleTest
// fixture already, so the interface is used without a second testing::Test.
class CodeDecodeRoundTripTest : public CliTest, public testing::WithParamInterface<RoundTrip> {};

// The second command is built from what the first one really printed, not from the expected bands.
// The trip is thus tested as a user would make it, by passing the colours on, and a wrong band
// shows up twice: in the comparison of the bands and, as a rule, in the value read back.
TEST_P(CodeDecodeRoundTripTest, DecodeReadsBackWhatCodeWasAskedFor) {
    const auto& c = GetParam();
    std::vector<std::string> code{"code"};
    code.insert(code.end(), c.request.begin(), c.request.end());
    const CliResult coded = Run(code);
    // A refused request leaves no colours to pass on, so the test ends here and shows stderr. The
    // comparison of the bands below does not end it, so that decode still runs on whatever was
    // printed.
    ASSERT_EQ(coded.status, 0) << coded.err;
    EXPECT_EQ(coded.out, c.bands + "\n");

    std::vector<std::string> decode{"decode"};
    // Splitting at white space drops the line end and gives decode one argument per colour:
    // "yellow violet red brown" becomes four arguments after the command name. The number of words
    // is what tells decode the band count, as no option states it.
    std::istringstream words(coded.out);
    for (std::string word; words >> word;) {
        decode.push_back(word);
    }
    const CliResult decoded = Run(decode);
    ASSERT_EQ(decoded.status, 0) << decoded.err;
    // Only the first line is compared, so decode is free to print more below it. If there is no
    // line end at all, find returns npos and substr takes the whole text, which is then compared
    // as it is.
    EXPECT_EQ(decoded.out.substr(0, decoded.out.find('\n')), c.valueLine);
}

// In four bands, yellow violet red reads 47 times 100, or 4700 ohm, and the last band is the
// tolerance. 4K75 has three digits and takes five: yellow violet green brown reads 475 times 10,
// or 4750 ohm. A sixth band is the coefficient. A colour's meaning depends on its place: orange is
// 0.05% as a tolerance but 15 ppm/K as a coefficient, so each place has its own run of cases.
// Three bands have no tolerance band and read back as 20%.
INSTANTIATE_TEST_SUITE_P(Colours, CodeDecodeRoundTripTest,
                         testing::Values(RoundTrip{"FourBandsBrown",
                                                   {"4K7", "--bands", "4", "--tolerance", "1"},
                                                   "yellow violet red brown",
                                                   "4K7  1%"},
                                         RoundTrip{"FourBandsRed",
                                                   {"4K7", "--bands", "4", "--tolerance", "2"},
                                                   "yellow violet red red",
                                                   "4K7  2%"},
                                         RoundTrip{"FourBandsOrange",
                                                   {"4K7", "--bands", "4", "--tolerance", "0.05"},
                                                   "yellow violet red orange",
                                                   "4K7  0.05%"},
                                         RoundTrip{"FourBandsYellow",
                                                   {"4K7", "--bands", "4", "--tolerance", "0.02"},
                                                   "yellow violet red yellow",
                                                   "4K7  0.02%"},
                                         RoundTrip{"FourBandsGreen",
                                                   {"4K7", "--bands", "4", "--tolerance", "0.5"},
                                                   "yellow violet red green",
                                                   "4K7  0.5%"},
                                         RoundTrip{"FourBandsBlue",
                                                   {"4K7", "--bands", "4", "--tolerance", "0.25"},
                                                   "yellow violet red blue",
                                                   "4K7  0.25%"},
                                         RoundTrip{"FourBandsViolet",
                                                   {"4K7", "--bands", "4", "--tolerance", "0.1"},
                                                   "yellow violet red violet",
                                                   "4K7  0.1%"},
                                         RoundTrip{"FourBandsGrey",
                                                   {"4K7", "--bands", "4", "--tolerance", "0.01"},
                                                   "yellow violet red grey",
                                                   "4K7  0.01%"},
                                         RoundTrip{"FourBandsSilver",
                                                   {"4K7", "--bands", "4", "--tolerance", "10"},
                                                   "yellow violet red silver",
                                                   "4K7  10%"},
                                         RoundTrip{"FourBandsGold",
                                                   {"4K7", "--bands", "4", "--tolerance", "5"},
                                                   "yellow violet red gold",
                                                   "4K7  5%"},
                                         RoundTrip{"FiveBandsBrown",
                                                   {"4K75", "--bands", "5", "--tolerance", "1"},
                                                   "yellow violet green brown brown",
                                                   "4K75  1%"},
                                         RoundTrip{"FiveBandsRed",
                                                   {"4K75", "--bands", "5", "--tolerance", "2"},
                                                   "yellow violet green brown red",
                                                   "4K75  2%"},
                                         RoundTrip{"FiveBandsOrange",
                                                   {"4K75", "--bands", "5", "--tolerance", "0.05"},
                                                   "yellow violet green brown orange",
                                                   "4K75  0.05%"},
                                         RoundTrip{"FiveBandsYellow",
                                                   {"4K75", "--bands", "5", "--tolerance", "0.02"},
                                                   "yellow violet green brown yellow",
                                                   "4K75  0.02%"},
                                         RoundTrip{"FiveBandsGreen",
                                                   {"4K75", "--bands", "5", "--tolerance", "0.5"},
                                                   "yellow violet green brown green",
                                                   "4K75  0.5%"},
                                         RoundTrip{"FiveBandsBlue",
                                                   {"4K75", "--bands", "5", "--tolerance", "0.25"},
                                                   "yellow violet green brown blue",
                                                   "4K75  0.25%"},
                                         RoundTrip{"FiveBandsViolet",
                                                   {"4K75", "--bands", "5", "--tolerance", "0.1"},
                                                   "yellow violet green brown violet",
                                                   "4K75  0.1%"},
                                         RoundTrip{"FiveBandsGrey",
                                                   {"4K75", "--bands", "5", "--tolerance", "0.01"},
                                                   "yellow violet green brown grey",
                                                   "4K75  0.01%"},
                                         RoundTrip{"FiveBandsSilver",
                                                   {"4K75", "--bands", "5", "--tolerance", "10"},
                                                   "yellow violet green brown silver",
                                                   "4K75  10%"},
                                         RoundTrip{"FiveBandsGold",
                                                   {"4K75", "--bands", "5", "--tolerance", "5"},
                                                   "yellow violet green brown gold",
                                                   "4K75  5%"},
                                         RoundTrip{"SixBandsBlack",
                                                   {"4K75", "--tcr", "250"},
                                                   "yellow violet green brown brown black",
                                                   "4K75  1%  250 ppm/K"},
                                         RoundTrip{"SixBandsBrown",
                                                   {"4K75", "--tcr", "100"},
                                                   "yellow violet green brown brown brown",
                                                   "4K75  1%  100 ppm/K"},
                                         RoundTrip{"SixBandsRed",
                                                   {"4K75", "--tcr", "50"},
                                                   "yellow violet green brown brown red",
                                                   "4K75  1%  50 ppm/K"},
                                         RoundTrip{"SixBandsOrange",
                                                   {"4K75", "--tcr", "15"},
                                                   "yellow violet green brown brown orange",
                                                   "4K75  1%  15 ppm/K"},
                                         RoundTrip{"SixBandsYellow",
                                                   {"4K75", "--tcr", "25"},
                                                   "yellow violet green brown brown yellow",
                                                   "4K75  1%  25 ppm/K"},
                                         RoundTrip{"SixBandsGreen",
                                                   {"4K75", "--tcr", "20"},
                                                   "yellow violet green brown brown green",
                                                   "4K75  1%  20 ppm/K"},
                                         RoundTrip{"SixBandsBlue",
                                                   {"4K75", "--tcr", "10"},
                                                   "yellow violet green brown brown blue",
                                                   "4K75  1%  10 ppm/K"},
                                         RoundTrip{"SixBandsViolet",
                                                   {"4K75", "--tcr", "5"},
                                                   "yellow violet green brown brown violet",
                                                   "4K75  1%  5 ppm/K"},
                                         RoundTrip{"SixBandsGrey",
                                                   {"4K75", "--tcr", "1"},
                                                   "yellow violet green brown brown grey",
                                                   "4K75  1%  1 ppm/K"},
                                         RoundTrip{"ThreeBands",
                                                   {"4K7", "--tolerance", "20"},
                                                   "yellow violet red",
                                                   "4K7  20%"},
                                         RoundTrip{"OneBand", {"0R"}, "black", "0R"}),
                         CaseName<RoundTrip>);

}  // namespace
}  // namespace zorvane
