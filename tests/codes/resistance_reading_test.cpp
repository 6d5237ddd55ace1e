/*
 * Checks how resistance texts typed by hand are turned into numbers, and how texts that give no
 * usable value are turned down. ReadResistance reports failure by an empty result, while
 * ResistanceFromText throws CodeRefused with a message. The first table holds readable texts with
 * their value in ohms and in milliohms, the second holds unreadable ones, and the third pairs
 * refused texts with the full message expected.
 */
#include "resistance_reading.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "case_name.h"

namespace zorvane {
namespace {

struct ReadCase {
    std::string name;
    std::string text;
    double ohms;
    // Milliohms as a whole number, or nothing when the text is readable but has no such value.
    // 0.0001 ohm is a tenth of a milliohm, so only ohms is filled in.
    std::optional<Milliohms> exact;
};

void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.name;
}

class ReadResistanceTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadResistanceTest, ReadsTheValue) {
    const auto& c = GetParam();
    const auto reading = ReadResistance(c.text);
    // Has to stop the test on failure, since the next lines dereference the reading.
    ASSERT_TRUE(reading.has_value()) << c.text;
    // Allows the few units of rounding that scaling a double can bring; the milliohms below are
    // compared exactly.
    EXPECT_DOUBLE_EQ(reading->ohms, c.ohms);
    EXPECT_EQ(reading->exact, c.exact);
}

// The exact value ends at 999G, which is 999'000'000'000'000 milliohms; 999.001G still reads as a
// double but has no exact value. The byte escapes are UTF-8: CE A9 is the Greek capital omega and
// E2 84 A6 the separate ohm sign, and both must count as the unit. Digits that add nothing do no
// harm: 4.700000000K is still exactly 4'700'000, whereas 1.0000001K leaves a tenth of a milliohm
// over and loses the exact value.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadResistanceTest,
    testing::Values(ReadCase{"LetterKilo", "4K7", 4700.0, 4'700'000},
                    ReadCase{"LetterBelowOneOhm", "R47", 0.47, 470},
                    ReadCase{"ZeroLink", "0R", 0.0, 0},
                    ReadCase{"LetterGiga", "1G5", 1.5e9, 1'500'000'000'000},
                    ReadCase{"LowerCaseLetters", "4k7", 4700.0, 4'700'000},
                    ReadCase{"LetterAtTheEnd", "10M", 1e7, 10'000'000'000},
                    ReadCase{"ThreeFigures", "4K99", 4990.0, 4'990'000},
                    ReadCase{"HundredthOfAnOhm", "R01", 0.01, 10},
                    ReadCase{"PlainNumber", "470", 470.0, 470'000}, ReadCase{"Zero", "0", 0.0, 0},
                    ReadCase{"DecimalWithSuffix", "4.7k", 4700.0, 4'700'000},
                    ReadCase{"BlankBeforeSuffix", "4.7 k", 4700.0, 4'700'000},
                    ReadCase{"MegohmSign", "2.2 M\xCE\xA9", 2.2e6, 2'200'000'000},
                    ReadCase{"OhmSignCharacter", "47\xE2\x84\xA6", 47.0, 47'000},
                    ReadCase{"OhmWord", "2.2M ohm", 2.2e6, 2'200'000'000},
                    ReadCase{"OhmsWordAnyCase", "100 OHMS", 100.0, 100'000},
                    ReadCase{"LetterNotationWithUnit", "4K7 ohm", 4700.0, 4'700'000},
                    ReadCase{"LeadingPoint", ".47", 0.47, 470},
                    ReadCase{"TrailingPoint", "5.", 5.0, 5'000},
                    ReadCase{"BlanksAround", " \t4K7 ", 4700.0, 4'700'000},
                    ReadCase{"LeadingZeros", "0004K7", 4700.0, 4'700'000},
                    ReadCase{"TrailingZerosBeyondMilliohms", "4.700000000K", 4700.0, 4'700'000},
                    ReadCase{"WholeMilliohm", "0.001", 0.001, 1},
                    ReadCase{"FinerThanAMilliohm", "0.0001", 0.0001, std::nullopt},
                    ReadCase{"FinerAfterScale", "1.0000001K", 1000.0001, std::nullopt},
                    ReadCase{"LargestExact", "999G", 9.99e11, 999'000'000'000'000},
                    ReadCase{"AboveTheLargest", "999.001G", 9.99001e11, std::nullopt},
                    ReadCase{"FarAboveTheLargest", "123456789012345678901234567890",
                             1.2345678901234568e29, std::nullopt},
                    ReadCase{"NearestDouble", "0.1", 0.1, 100},
                    // Before a unit a lower-case m is milli, an upper-case M mega.
                    ReadCase{"MilliohmSign", "10 m\xCE\xA9", 0.01, 10},
                    ReadCase{"MilliohmOhmSign", "10m\xE2\x84\xA6", 0.01, 10},
                    ReadCase{"MilliohmWord", "10 mohm", 0.01, 10},
                    ReadCase{"MilliohmsWordAnyCase", "470mOHMS", 0.47, 470},
                    ReadCase{"MegohmSignUpperCase", "10 M\xCE\xA9", 1e7, 10'000'000'000},
                    ReadCase{"FractionOfAMilliohm", "4.7 m\xCE\xA9", 0.0047, std::nullopt},
                    ReadCase{"LetterNotationBeforeAUnitIsMilli", "4m7 ohm", 0.0047, std::nullopt},
                    // Without a unit the m of the letter notation stays mega.
                    ReadCase{"LetterNotationLowerCaseMega", "4m7", 4.7e6, 4'700'000'000},
                    ReadCase{"LetterNotationUpperCaseMega", "4M7", 4.7e6, 4'700'000'000}),
    CaseName<ReadCase>);

struct UnreadableCase {
    std::string name;
    std::string text;
};

void PrintTo(const UnreadableCase& c, std::ostream* out) {
    *out << c.name;
}

class UnreadableResistanceTest : public testing::TestWithParam<UnreadableCase> {};

// Compares with nullopt, so the refusal must come back as an empty result; an exception would fail
// the test too.
TEST_P(UnreadableResistanceTest, IsNotRead) {
    EXPECT_EQ(ReadResistance(GetParam().text), std::nullopt) << GetParam().text;
}

// A lone m after a plain number is refused, with or without a point or blank, because it could be
// mega or milli; 4m7 in the table above is read, as mega. A 1 followed by 400 zeros is 1e400,
// beyond the largest double of about 1.8e308, so it gives no reading instead of infinity.
INSTANTIATE_TEST_SUITE_P(
    Texts, UnreadableResistanceTest,
    testing::Values(UnreadableCase{"Empty", ""}, UnreadableCase{"Blanks", "   "},
                    UnreadableCase{"LetterAlone", "R"}, UnreadableCase{"PointAlone", "."},
                    UnreadableCase{"Negative", "-4K7"}, UnreadableCase{"PlusSign", "+470"},
                    UnreadableCase{"Exponent", "1e3"}, UnreadableCase{"TwoLetters", "4K7K"},
                    UnreadableCase{"PointAndLetterInside", "4.7K5"},
                    UnreadableCase{"TwoPoints", "4.7.1"}, UnreadableCase{"UnknownLetter", "4X7"},
                    UnreadableCase{"UnitTwice", "4K7 ohm ohm"}, UnreadableCase{"UnitAlone", "ohm"},
                    UnreadableCase{"BlankInsideDigits", "4 70"}, UnreadableCase{"Comma", "4,7k"},
                    UnreadableCase{"TooLargeForADouble", "1" + std::string(400, '0')},
                    UnreadableCase{"MegaOrMilli", "10m"},
                    UnreadableCase{"MegaOrMilliAfterBlank", "10 m"},
                    UnreadableCase{"MegaOrMilliWithPoint", "4.7m"}),
    CaseName<UnreadableCase>);

struct RefusedTextCase {
    std::string name;
    std::string text;
    // Compared in full, so a change of wording in the message needs the same change here.
    std::string message;
};

void PrintTo(const RefusedTextCase& c, std::ostream* out) {
    *out << c.name;
}

class ResistanceFromTextTest : public testing::TestWithParam<RefusedTextCase> {};

TEST_P(ResistanceFromTextTest, SaysWhyTheTextIsNoValue) {
    try {
        static_cast<void>(ResistanceFromText(GetParam().text));
        // Reached only if nothing was thrown. An exception of another type passes the handler
        // below and is reported by the test framework as a failure.
        ADD_FAILURE() << "read " << GetParam().text;
    } catch (const CodeRefused& refusal) {
        EXPECT_EQ(std::string(refusal.what()), GetParam().message);
    }
}

// The three messages mark three different causes. 1T is no resistance because T is not read as a
// scale, while 1000G is read but lies above the largest exact value. The text is quoted as typed,
// with its leading blank, but the suggested spellings leave that blank out.
INSTANTIATE_TEST_SUITE_P(
    Texts, ResistanceFromTextTest,
    testing::Values(
        RefusedTextCase{"NoResistance", "abc",
                        "\"abc\" is no resistance; write it as 4K7, R47, 4.7k or 4700 ohm."},
        RefusedTextCase{"FinerThanMilliohms", "0.0001",
                        "\"0.0001\" is not a whole number of milliohms from 0 to 999 gigaohm."},
        RefusedTextCase{"AboveTheLargest", "1T",
                        "\"1T\" is no resistance; write it as 4K7, R47, 4.7k or 4700 ohm."},
        RefusedTextCase{"AboveTheLargestAsANumber", "1000G",
                        "\"1000G\" is not a whole number of milliohms from 0 to 999 gigaohm."},
        RefusedTextCase{"MegaOrMilli", "10m",
                        "\"10m\" could be mega or milli: write 10M for megohm or 10 m\xCE\xA9 for "
                        "milliohm."},
        RefusedTextCase{"MegaOrMilliWithPoint", " 4.7 m",
                        "\" 4.7 m\" could be mega or milli: write 4.7M for megohm or 4.7 m\xCE\xA9 "
                        "for milliohm."}),
    CaseName<RefusedTextCase>);

// Shares its name with the parameterised suite without clashing, since that one is registered
// under the prefix Texts/.
TEST(ResistanceFromTextTest, GivesTheExactValue) {
    EXPECT_EQ(ResistanceFromText(" 4.7 kohm"), 4'700'000);
}

}  // namespace
}  // namespace zorvane
