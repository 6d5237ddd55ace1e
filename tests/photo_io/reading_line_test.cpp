// A reading as one line: the command line prints it and the annotated photo shows it.

#include <gtest/gtest.h>

#include <string>

#include "case_name.h"
#include "reading_line.h"

namespace zorvane::photo {
namespace {

struct LineCase {
    std::string name;
    // Filled by position below: the bands, the resistance in milliohms (4'700'000 is 4K7), the
    // tolerance in percent, the confidence from 0 to 1, and a last member left empty.
    PhotoReading reading;
    std::string line;
};

void PrintTo(const LineCase& c, std::ostream* out) {
    *out << c.name;
}

using C = IecColour;

class ReadingLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(ReadingLineTest, WritesValueBandsToleranceAndConfidence) {
    EXPECT_EQ(ReadingLine(GetParam().reading), GetParam().line);
}

// Confidence is rounded to two decimals, so 0.005 shows as 0.01 and 0.996 as 1.00. The temperature
// coefficient appears only in the six-band case, where the last red band gives 50 ppm/K. A value
// below an ohm starts with its R: 270 milliohms is R27. Two spaces part the fields.
INSTANTIATE_TEST_SUITE_P(
    Readings, ReadingLineTest,
    testing::Values(
        LineCase{"FourBands",
                 {{C::Yellow, C::Violet, C::Red, C::Gold}, 4'700'000, 5.0, 0.934, {}},
                 "4K7  yellow violet red gold  ±5%  (sure: 0.93)"},
        LineCase{"ThreeBands",
                 {{C::Brown, C::Black, C::Orange}, 10'000'000, 20.0, 0.5, {}},
                 "10K  brown black orange  ±20%  (sure: 0.50)"},
        LineCase{
            "SixBandsWithTheirCoefficient",
            {{C::Brown, C::Black, C::Black, C::Brown, C::Brown, C::Red}, 1'000'000, 1.0, 0.005, {}},
            "1K  brown black black brown brown red  ±1%  50 ppm/K  (sure: 0.01)"},
        LineCase{"BelowAnOhm",
                 {{C::Red, C::Violet, C::Silver, C::Gold}, 270, 5.0, 0.996, {}},
                 "R27  red violet silver gold  ±5%  (sure: 1.00)"},
        LineCase{"NoChance",
                 {{C::Red, C::Red, C::Red, C::Gold}, 2'200'000, 5.0, 0.0, {}},
                 "2K2  red red red gold  ±5%  (sure: 0.00)"}),
    CaseName<LineCase>);

}  // namespace
}  // namespace zorvane::photo
