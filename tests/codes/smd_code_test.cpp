/*
 * Checks the markings on SMD resistors in both directions: ReadSmdCode turns a code into milliohms
 * and a form, and SmdMarking writes a value in a requested form. The EIA-96 tests compare against
 * a table typed here independently, and the digit tests send the same rows through reading and
 * writing. Further tables cover markings with two readings, the messages of refused codes, and
 * values that some forms cannot show. Reading fails by throwing CodeRefused, while writing fails
 * by an empty result.
 */
#include "smd_code.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"

namespace zorvane {
namespace {

// The EIA-96 table: index 01 is 100, index 96 is 976; E96 as typed from IEC 60063.
const std::vector<int> kE96 = {100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137,
                               140, 143, 147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191,
                               196, 200, 205, 210, 215, 221, 226, 232, 237, 243, 249, 255, 261, 267,
                               274, 280, 287, 294, 301, 309, 316, 324, 332, 340, 348, 357, 365, 374,
                               383, 392, 402, 412, 422, 432, 442, 453, 464, 475, 487, 499, 511, 523,
                               536, 549, 562, 576, 590, 604, 619, 634, 649, 665, 681, 698, 715, 732,
                               750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};

// Pads to two digits, as the codes need: 1 gives "01" and 96 gives "96". Larger indices would come
// out longer, but the caller stops at 96.
[[nodiscard]] std::string IndexText(std::size_t index) {
    return (index < 10 ? "0" : "") + std::to_string(index);
}

TEST(Eia96TableTest, EveryIndexReadsAsItsE96Value) {
    // Guards the typed table itself: a missing or doubled entry would shift the later indices and
    // make good codes look wrong.
    ASSERT_EQ(kE96.size(), 96u);
    for (std::size_t i = 0; i < kE96.size(); ++i) {
        // The vector counts from 0 and the codes from 01, hence the added one. The letter A
        // multiplies by 1, so 01A is 100 ohm, or 100'000 milliohms, which is the factor 1000
        // below.
        const std::string code = IndexText(i + 1) + "A";
        const SmdReading reading = ReadSmdCode(code);
        EXPECT_EQ(reading.value, kE96[i] * 1000) << code;
        EXPECT_EQ(reading.form, SmdForm::Eia96) << code;
        // The same row backwards: the value must lead to the very code it was read from.
        EXPECT_EQ(SmdMarking(kE96[i] * 1000, SmdForm::Eia96), code);
    }
}

struct LetterCase {
    std::string name;
    std::string code;
    Milliohms value;
    // Differs from code where two letters share a multiplier or the code is in lower case: 68R is
    // read as 4'990 but written as 68Y.
    std::string written;  // the marking the value is written with
};

void PrintTo(const LetterCase& c, std::ostream* out) {
    *out << c.name;
}

class Eia96LetterTest : public testing::TestWithParam<LetterCase> {};

// With index 68 for 499, the letter Y gives 4.99 ohm, A gives 499 ohm and C gives 49.9 kilohm. The
// value read is compared first, then written again, which must settle on one spelling: Y rather
// than R, X rather than S, B rather than H.
TEST_P(Eia96LetterTest, ScalesTheTableValue) {
    const auto& c = GetParam();
    EXPECT_EQ(ReadSmdCode(c.code).value, c.value);
    EXPECT_EQ(SmdMarking(c.value, SmdForm::Eia96), c.written);
}

// 01 is 100 and 68 is 499 in the table.
INSTANTIATE_TEST_SUITE_P(
    Letters, Eia96LetterTest,
    testing::Values(
        LetterCase{"Z", "01Z", 100, "01Z"}, LetterCase{"Y", "68Y", 4'990, "68Y"},
        LetterCase{"R", "68R", 4'990, "68Y"}, LetterCase{"X", "68X", 49'900, "68X"},
        LetterCase{"S", "68S", 49'900, "68X"}, LetterCase{"A", "68A", 499'000, "68A"},
        LetterCase{"B", "68B", 4'990'000, "68B"}, LetterCase{"H", "68H", 4'990'000, "68B"},
        LetterCase{"C", "01C", 10'000'000, "01C"}, LetterCase{"D", "68D", 499'000'000, "68D"},
        LetterCase{"E", "68E", 4'990'000'000, "68E"}, LetterCase{"F", "96F", 97'600'000'000, "96F"},
        LetterCase{"LowerCase", "68c", 49'900'000, "68C"}),
    CaseName<LetterCase>);

// One row serves both tests below, so code must be the exact spelling that SmdMarking chooses, not
// just one that can be read.
struct DigitCase {
    std::string name;
    std::string code;
    Milliohms value;
    SmdForm form;
};

void PrintTo(const DigitCase& c, std::ostream* out) {
    *out << c.name;
}

class DigitCodeTest : public testing::TestWithParam<DigitCase> {};

TEST_P(DigitCodeTest, ReadsTheValue) {
    const auto& c = GetParam();
    const SmdReading reading = ReadSmdCode(c.code);
    EXPECT_EQ(reading.value, c.value);
    EXPECT_EQ(reading.form, c.form);
}

// Passes the form along, because one value can have several markings: 4'700'000 is 472 in three
// digits and 4701 in four.
TEST_P(DigitCodeTest, IsHowTheValueIsWritten) {
    const auto& c = GetParam();
    EXPECT_EQ(SmdMarking(c.value, c.form), c.code);
}

// The last digit counts zeros, so 472 is 47 times 100 ohm and 470 is 47 ohm, not 470. An R takes
// the place of the decimal point and leaves no multiplier digit: R047 is 0.047 ohm, or 47
// milliohms. The largest codes, 999 and 9999, stand for 99 and 999 gigaohm, values that need more
// than 32 bits in milliohms.
INSTANTIATE_TEST_SUITE_P(
    Codes, DigitCodeTest,
    testing::Values(DigitCase{"ThreeDigits", "472", 4'700'000, SmdForm::ThreeDigit},
                    DigitCase{"ThreeDigitsNoZeros", "470", 47'000, SmdForm::ThreeDigit},
                    DigitCase{"ThreeDigitsTenOhm", "100", 10'000, SmdForm::ThreeDigit},
                    DigitCase{"ThreeDigitsLargest", "999", 99'000'000'000'000, SmdForm::ThreeDigit},
                    DigitCase{"PointInside", "4R7", 4'700, SmdForm::ThreeDigit},
                    DigitCase{"PointFirst", "R47", 470, SmdForm::ThreeDigit},
                    DigitCase{"OneOhm", "1R0", 1'000, SmdForm::ThreeDigit},
                    DigitCase{"ThreeZeros", "000", 0, SmdForm::ThreeDigit},
                    DigitCase{"FourDigits", "4701", 4'700'000, SmdForm::FourDigit},
                    DigitCase{"FourDigitsTenK", "1002", 10'000'000, SmdForm::FourDigit},
                    DigitCase{"FourDigitsHundredOhm", "1000", 100'000, SmdForm::FourDigit},
                    DigitCase{"FourDigitsLargest", "9999", 999'000'000'000'000, SmdForm::FourDigit},
                    DigitCase{"FourWithLeadingZeroPoint", "0R10", 100, SmdForm::FourDigit},
                    DigitCase{"FourWithPointFirst", "R047", 47, SmdForm::FourDigit},
                    DigitCase{"FourWithPointSecond", "4R75", 4'750, SmdForm::FourDigit},
                    DigitCase{"FourWithPointThird", "47R5", 47'500, SmdForm::FourDigit},
                    DigitCase{"FourZeros", "0000", 0, SmdForm::FourDigit}),
    CaseName<DigitCase>);

// Kept out of the table above, whose rows must also be written back: 4'700 is written with an
// upper-case R.
TEST(DigitCodeReadingTest, ReadsLowerCaseR) {
    EXPECT_EQ(ReadSmdCode("4r7").value, 4'700);
}

// Markings that read as EIA-96 and as the letter notation, and their neighbours that do not.
struct TwoWayCase {
    std::string name;
    std::string code;
    Milliohms value;
    SmdForm form;
    // Empty when there is no second reading or when it would give the same value.
    std::vector<Milliohms> alternatives;  // each in the letter notation
};

void PrintTo(const TwoWayCase& c, std::ostream* out) {
    *out << c.name;
}

class TwoWayMarkingTest : public testing::TestWithParam<TwoWayCase> {};

TEST_P(TwoWayMarkingTest, GivesEveryReadingEia96First) {
    const auto& c = GetParam();
    const SmdReading reading = ReadSmdCode(c.code);
    EXPECT_EQ(reading.value, c.value);
    EXPECT_EQ(reading.form, c.form);
    // Gathers only the values, so that one comparison checks their number and order as well; the
    // form is checked inside the loop.
    std::vector<Milliohms> alternatives;
    for (const SmdAlternative& alternative : reading.alternatives) {
        EXPECT_EQ(alternative.form, SmdForm::LetterNotation);
        alternatives.push_back(alternative.value);
    }
    EXPECT_EQ(alternatives, c.alternatives);
}

// 47R is index 47, which is 301, times 0.01, so 3.01 ohm; as letters it is 47 ohm. For 01R both
// ways give 1 ohm, so no alternative is listed. Index 00 and 97 are not in the table, which leaves
// the letter notation as the only reading. 47Y has no second reading, as Y is not a decimal point.
INSTANTIATE_TEST_SUITE_P(
    Codes, TwoWayMarkingTest,
    testing::Values(
        TwoWayCase{"Eia96AndLetterNotation", "47R", 3'010, SmdForm::Eia96, {47'000}},
        TwoWayCase{"LowerCaseR", "22r", 1'650, SmdForm::Eia96, {22'000}},
        TwoWayCase{"LastIndex", "96R", 9'760, SmdForm::Eia96, {96'000}},
        TwoWayCase{"BothReadingsAgree", "01R", 1'000, SmdForm::Eia96, {}},
        TwoWayCase{"IndexZeroReadsOnlyAsLetters", "00R", 0, SmdForm::LetterNotation, {}},
        TwoWayCase{
            "IndexPastTheTableReadsOnlyAsLetters", "97R", 97'000, SmdForm::LetterNotation, {}},
        TwoWayCase{"OtherNameOfTheSameLetter", "47Y", 3'010, SmdForm::Eia96, {}},
        TwoWayCase{"PointCode", "4R7", 4'700, SmdForm::ThreeDigit, {}},
        TwoWayCase{"FourCharactersWithPoint", "47R0", 47'000, SmdForm::FourDigit, {}}),
    CaseName<TwoWayCase>);

struct RefusalCase {
    std::string name;
    std::string code;
    std::string message;
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.name;
}

class SmdRefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(SmdRefusalTest, RefusesSayingWhy) {
    try {
        (void)ReadSmdCode(GetParam().code);
        // Only reached when the code was accepted; the refusal expected here leaves the try block
        // one line earlier.
        FAIL() << "not refused";
    } catch (const CodeRefused& refusal) {
        EXPECT_EQ(std::string(refusal.what()), GetParam().message);
    }
}

// Two digits and a letter are judged as EIA-96, so 97A is refused for its index and 01Q for its
// letter. 97R is not among these rows, because it can still be read in the letter notation. 4K7
// has its letter in the middle and gets the message about digits and R instead, even though it is
// a valid text for ReadResistance.
INSTANTIATE_TEST_SUITE_P(
    Codes, SmdRefusalTest,
    testing::Values(
        RefusalCase{"IndexAboveTable", "97A",
                    "The EIA-96 code \"97A\" has the index 97, but the indices run from 01 to 96."},
        RefusalCase{"IndexZero", "00A",
                    "The EIA-96 code \"00A\" has the index 00, but the indices run from 01 to 96."},
        RefusalCase{"UnknownLetter", "01Q",
                    "The EIA-96 code \"01Q\" ends in Q, which is no multiplier letter (Z, Y or R, "
                    "X or S, A, B or H, C, D, E, F)."},
        RefusalCase{"TwoPoints", "4R7R",
                    "The SMD code \"4R7R\" holds more than one R, but R stands for the one "
                    "decimal point."},
        RefusalCase{"Empty", "", "The SMD code is empty; a code has 3 or 4 characters."},
        RefusalCase{"TooShort", "47", "The SMD code \"47\" has 2 characters; a code has 3 or 4."},
        RefusalCase{"TooLong", "47001",
                    "The SMD code \"47001\" has 5 characters; a code has 3 or 4."},
        RefusalCase{"OtherLetter", "4K7",
                    "The SMD code \"4K7\" holds K; codes of 3 characters hold digits and at most "
                    "one R."},
        RefusalCase{"LetterInFourDigits", "47A1",
                    "The SMD code \"47A1\" holds A; codes of 4 characters hold digits and at most "
                    "one R."}),
    CaseName<RefusalCase>);

struct MarkingCase {
    std::string name;
    Milliohms value;
    // Here and in the next two fields, nothing means that this form cannot show the value and
    // SmdMarking must say so by an empty result.
    std::optional<std::string> three;
    std::optional<std::string> four;
    std::optional<std::string> eia96;
};

void PrintTo(const MarkingCase& c, std::ostream* out) {
    *out << c.name;
}

class SmdMarkingTest : public testing::TestWithParam<MarkingCase> {};

TEST_P(SmdMarkingTest, GivesEveryFormThatShowsTheValue) {
    const auto& c = GetParam();
    EXPECT_EQ(SmdMarking(c.value, SmdForm::ThreeDigit), c.three);
    EXPECT_EQ(SmdMarking(c.value, SmdForm::FourDigit), c.four);
    EXPECT_EQ(SmdMarking(c.value, SmdForm::Eia96), c.eia96);
}

// Compares the value alone and not the form. Forms with no marking are skipped, so a row such as
// NoForm has nothing to check here.
TEST_P(SmdMarkingTest, EveryMarkingReadsBack) {
    const auto& c = GetParam();
    for (const auto& marking : {c.three, c.four, c.eia96}) {
        if (marking) {
            EXPECT_EQ(ReadSmdCode(*marking).value, c.value) << *marking;
        }
    }
}

// Each form has its own limits. 4990 ohm has three figures, one too many for the three-digit code,
// but fits 4991 and 68B. 100 megohm lies above 96F, the largest EIA-96 code at 97.6 megohm, and
// 100 gigaohm lies above 999. Small values need the R: 10 ohm is 100 in three digits but 10R0 in
// four, and 47 milliohms fit only R047.
INSTANTIATE_TEST_SUITE_P(
    Values, SmdMarkingTest,
    testing::Values(MarkingCase{"TwoFigures", 4'700'000, "472", "4701", std::nullopt},
                    MarkingCase{"E96Value", 10'000'000, "103", "1002", "01C"},
                    MarkingCase{"ThreeFigures", 4'990'000, std::nullopt, "4991", "68B"},
                    MarkingCase{"NoForm", 4'993'000, std::nullopt, std::nullopt, std::nullopt},
                    MarkingCase{"Zero", 0, "000", "0000", std::nullopt},
                    MarkingCase{"BelowTenOhm", 4'700, "4R7", "4R70", std::nullopt},
                    MarkingCase{"BelowOneOhm", 470, "R47", "0R47", std::nullopt},
                    MarkingCase{"TenthOfAnOhm", 100, "R10", "0R10", "01Z"},
                    MarkingCase{"MilliohmsInFourOnly", 47, std::nullopt, "R047", std::nullopt},
                    MarkingCase{"TenOhm", 10'000, "100", "10R0", "01X"},
                    MarkingCase{"NinetyNineOhm", 99'000, "990", "99R0", std::nullopt},
                    MarkingCase{"HundredOhm", 100'000, "101", "1000", "01A"},
                    MarkingCase{"AboveEia96", 100'000'000'000, "107", "1006", std::nullopt},
                    MarkingCase{"AboveThreeDigits", 100'000'000'000'000, std::nullopt, "1009",
                                std::nullopt},
                    MarkingCase{"Negative", -1000, std::nullopt, std::nullopt, std::nullopt}),
    CaseName<MarkingCase>);

TEST(SmdFormNameTest, NamesReadBack) {
    // The loop leaves out the letter notation, for which only the name is checked below.
    for (const SmdForm form : {SmdForm::ThreeDigit, SmdForm::FourDigit, SmdForm::Eia96}) {
        EXPECT_EQ(SmdFormNamed(SmdFormName(form)), form);
    }
    EXPECT_EQ(SmdFormName(SmdForm::Eia96), "eia96");
    EXPECT_EQ(SmdFormName(SmdForm::LetterNotation), "letter");
    // An unknown name gives an empty result, not an exception.
    EXPECT_EQ(SmdFormNamed("5"), std::nullopt);
}

// The marking is rebuilt from the value, as the alternative holds no text: 47'000 milliohms become
// 47R.
TEST(TwoWayMarkingTest, TheOtherReadingIsWrittenWithItsValue) {
    EXPECT_EQ(AlternativeReadingText({47'000, SmdForm::LetterNotation}),
              "47R = 47 \xCE\xA9 in the letter notation");
}

// Every reading must have a form, but this one is refused for writing even with a value such as 47
// ohm that it could show.
TEST(SmdFormNameTest, TheLetterNotationIsReadNotWritten) {
    EXPECT_EQ(SmdMarking(47'000, SmdForm::LetterNotation), std::nullopt);
}

}  // namespace
}  // namespace zorvane
