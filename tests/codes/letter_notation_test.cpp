/*
 * Checks two ways of writing a resistance: a compact notation in which the unit letter stands in
 * for the decimal point, and a spoken form with a number and a unit. Compact texts are also read
 * back and must return the exact starting value. A second table covers the general form of the
 * spoken text, which takes a count and the number of decimals it carries.
 */
#include "letter_notation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "case_name.h"
#include "resistance_reading.h"

namespace zorvane {
namespace {

struct NotationCase {
    std::string name;
    Milliohms value;
    // R marks ohms, and K, M and G the larger units. Below one ohm nothing precedes the letter, so
    // 470 milliohms is "R47", but zero is "0R".
    std::string letters;
    // The unit is the UTF-8 bytes of Ω, and kilo is a small k here although the letter notation
    // uses a capital K.
    std::string spoken;
};

void PrintTo(const NotationCase& c, std::ostream* out) {
    *out << c.name;
}

class LetterNotationTest : public testing::TestWithParam<NotationCase> {};

TEST_P(LetterNotationTest, WritesTheLetterNotation) {
    EXPECT_EQ(LetterNotation(GetParam().value), GetParam().letters);
}

TEST_P(LetterNotationTest, WritesTheSpokenValue) {
    EXPECT_EQ(SpokenValue(GetParam().value), GetParam().spoken);
}

TEST_P(LetterNotationTest, ReadsBackToTheValue) {
    const auto reading = ReadResistance(LetterNotation(GetParam().value));
    // An assertion rather than an expectation, since the next line dereferences the optional and
    // must not run when it is empty.
    ASSERT_TRUE(reading.has_value());
    EXPECT_EQ(reading->exact, GetParam().value);
}

// Cases sit on both sides of each change of unit: 999'990 stays "999R99" and 1'000'000 becomes
// "1K". Zeros inside a fraction must be kept, as in "1K05", while trailing ones are dropped.
INSTANTIATE_TEST_SUITE_P(
    Values, LetterNotationTest,
    testing::Values(NotationCase{"FourKSeven", 4'700'000, "4K7", "4.7 k\xCE\xA9"},
                    NotationCase{"BelowOneOhm", 470, "R47", "0.47 \xCE\xA9"},
                    NotationCase{"Zero", 0, "0R", "0 \xCE\xA9"},
                    NotationCase{"Giga", 1'500'000'000'000, "1G5", "1.5 G\xCE\xA9"},
                    NotationCase{"ThreeFigures", 4'990'000, "4K99", "4.99 k\xCE\xA9"},
                    NotationCase{"Hundredth", 10, "R01", "0.01 \xCE\xA9"},
                    NotationCase{"Milliohm", 1, "R001", "0.001 \xCE\xA9"},
                    NotationCase{"TenMeg", 10'000'000'000, "10M", "10 M\xCE\xA9"},
                    NotationCase{"WholeOhms", 470'000, "470R", "470 \xCE\xA9"},
                    NotationCase{"OneOhm", 1'000, "1R", "1 \xCE\xA9"},
                    NotationCase{"JustBelowAKilohm", 999'990, "999R99", "999.99 \xCE\xA9"},
                    NotationCase{"OneKilohm", 1'000'000, "1K", "1 k\xCE\xA9"},
                    NotationCase{"FractionWithInnerZero", 1'050'000, "1K05", "1.05 k\xCE\xA9"},
                    NotationCase{"OneMegohm", 1'000'000'000, "1M", "1 M\xCE\xA9"},
                    NotationCase{"BelowAGigaohm", 999'000'000'000, "999M", "999 M\xCE\xA9"},
                    NotationCase{"Largest", 999'000'000'000'000, "999G", "999 G\xCE\xA9"}),
    CaseName<NotationCase>);

struct ScaledCase {
    std::string name;
    // Counts units of 10^-decimals ohm. With seven decimals, 1008.99 GΩ would be about 1.009 x
    // 10^19, which fits in 64 unsigned bits but not in 64 signed ones.
    std::uint64_t count;
    int decimals;
    std::string spoken;
};

void PrintTo(const ScaledCase& c, std::ostream* out) {
    *out << c.name;
}

class SpokenScaledValueTest : public testing::TestWithParam<ScaledCase> {};

TEST_P(SpokenScaledValueTest, WritesTheValueInItsUnit) {
    EXPECT_EQ(SpokenScaledValue(GetParam().count, GetParam().decimals), GetParam().spoken);
}

// 44'650'000'000 with seven decimals is 4465 Ω, written as 4.465 kΩ. One step below a kilohm stays
// 999.9999999 Ω, so the text is not rounded up into the next unit.
INSTANTIATE_TEST_SUITE_P(
    Values, SpokenScaledValueTest,
    testing::Values(ScaledCase{"Zero", 0, 7, "0 \xCE\xA9"},
                    ScaledCase{"TenMillionth", 1, 7, "0.0000001 \xCE\xA9"},
                    ScaledCase{"KilohmInTenMillionths", 44'650'000'000, 7, "4.465 k\xCE\xA9"},
                    ScaledCase{"JustBelowAKilohm", 9'999'999'999, 7, "999.9999999 \xCE\xA9"},
                    ScaledCase{"GigaohmInTenMillionths", 10'000'000'000'000'000, 7, "1 G\xCE\xA9"},
                    ScaledCase{"WholeOhms", 999, 0, "999 \xCE\xA9"},
                    ScaledCase{"WholeKilohm", 1'000, 0, "1 k\xCE\xA9"}),
    CaseName<ScaledCase>);

}  // namespace
}  // namespace zorvane
