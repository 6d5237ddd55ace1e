/*
 * Checks how text is made fit to show: control characters and bytes outside well-formed UTF-8
 * become escapes such as \x1b, and other characters pass through whole. Three functions share that
 * rule and differ in what they add. WithoutControls adds nothing, Unquoted also cuts after 60
 * characters, and Quoted cuts, wraps the text in quotes and escapes backslashes and quotes inside
 * it. FirstCharacterSize is tested for the length in bytes of the sequence a text begins with, by
 * the same view of what is well formed.
 */
#include "outside_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "case_name.h"

namespace zorvane {
namespace {

struct QuoteCase {
    std::string name;
    std::string text;
    // The whole result, with the surrounding quotes and, where the text is cut, the dots before
    // the closing one.
    std::string quoted;
};

void PrintTo(const QuoteCase& c, std::ostream* out) {
    *out << c.name;
}

class QuotedTest : public testing::TestWithParam<QuoteCase> {};

TEST_P(QuotedTest, ShowsTheTextSafely) {
    EXPECT_EQ(Quoted(GetParam().text), GetParam().quoted);
}

// Repeats a piece of several bytes, which std::string's own count constructor cannot do, as it
// repeats a single char.
[[nodiscard]] std::string Times(std::size_t count, const std::string& piece) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += piece;
    }
    return text;
}

// Some literals are split because a hex escape swallows every hex digit after it: "\x9B31m" would
// read 9B31 as one number. C2 9B is well-formed UTF-8 but encodes the control U+009B, so it is
// escaped; U+00A0, the first character after those controls, is kept. The limit of 60 counts
// characters of the input, not of the output: 61 escape bytes give 60 escapes of four characters
// each, then the dots.
INSTANTIATE_TEST_SUITE_P(
    Texts, QuotedTest,
    testing::Values(
        QuoteCase{"Plain", "4K7", "\"4K7\""}, QuoteCase{"Empty", "", "\"\""},
        QuoteCase{"Utf8Kept", "4.7 k\xCE\xA9", "\"4.7 k\xCE\xA9\""},
        QuoteCase{"TerminalTitleAndClear", "\x1b]0;text\x07\x1b[2J",
                  "\"\\x1b]0;text\\x07\\x1b[2J\""},
        QuoteCase{"TabAndLineFeed", "a\tb\nc\r", "\"a\\x09b\\x0ac\\x0d\""},
        QuoteCase{"Delete", "a\x7f", "\"a\\x7f\""},
        QuoteCase{"C1ControlIntroducer",
                  "\xC2\x9B"
                  "31m",
                  "\"\\xc2\\x9b31m\""},
        QuoteCase{"LastC1Control", "\xC2\x9F", "\"\\xc2\\x9f\""},
        QuoteCase{"FirstCharacterAfterC1", "\xC2\xA0", "\"\xC2\xA0\""},
        QuoteCase{"NotUtf8", "\xff\xfe", "\"\\xff\\xfe\""},
        QuoteCase{"CutSequence", "4\xE2\x84", "\"4\\xe2\\x84\""},
        QuoteCase{"LoneContinuation",
                  "\x80"
                  "a",
                  "\"\\x80a\""},
        QuoteCase{"Overlong", "\xC0\xAF", "\"\\xc0\\xaf\""},
        QuoteCase{"Surrogate", "\xED\xA0\x80", "\"\\xed\\xa0\\x80\""},
        QuoteCase{"AboveUnicode", "\xF4\x90\x80\x80", "\"\\xf4\\x90\\x80\\x80\""},
        QuoteCase{"FourBytes", "\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},
        QuoteCase{"BackslashAndQuote", "a\\b\"c", "\"a\\\\b\\\"c\""},
        QuoteCase{"SixtyCharactersWhole", std::string(60, 'a'), "\"" + std::string(60, 'a') + "\""},
        QuoteCase{"TenThousandCharactersCut", std::string(10'000, 'a'),
                  "\"" + std::string(60, 'a') + "...\""},
        QuoteCase{"EscapedBytesCountOnce", Times(61, "\x1b"), "\"" + Times(60, "\\x1b") + "...\""},
        QuoteCase{"MultibyteCharactersCountOnce", Times(61, "\xCE\xA9"),
                  "\"" + Times(60, "\xCE\xA9") + "...\""}),
    CaseName<QuoteCase>);

// Every kind of ill-formed UTF-8, each byte that begins no well-formed sequence escaped on its
// own, so the bytes after it are read afresh; and the well-formed characters at the edges of
// each range, kept.
struct Utf8Case {
    std::string name;
    std::string text;
    std::string shown;  // as WithoutControls writes it, and Quoted between its quotes
};

void PrintTo(const Utf8Case& c, std::ostream* out) {
    *out << c.name;
}

class IllFormedUtf8Test : public testing::TestWithParam<Utf8Case> {};

// No text in this table holds a backslash or a quote or passes 60 characters, so the three
// functions must agree but for Quoted's outer quotes.
TEST_P(IllFormedUtf8Test, IsEscapedByteByByte) {
    EXPECT_EQ(WithoutControls(GetParam().text), GetParam().shown);
    EXPECT_EQ(Quoted(GetParam().text), "\"" + GetParam().shown + "\"");
    EXPECT_EQ(Unquoted(GetParam().text), GetParam().shown);
}

// In E2 82 CE A9 the lead E2 needs two continuation bytes but meets CE after one. E2 and 82 are
// escaped singly, then reading resumes at CE, and CE A9 is kept as a character. Skipping the full
// length E2 announces would swallow CE.
INSTANTIATE_TEST_SUITE_P(
    Sequences, IllFormedUtf8Test,
    testing::Values(
        // Overlong forms: a character written in more bytes than it needs.
        Utf8Case{"OverlongTwoBytesSlash", "\xC0\xAF", "\\xc0\\xaf"},
        Utf8Case{"OverlongTwoBytesNul", "\xC0\x80", "\\xc0\\x80"},
        Utf8Case{"OverlongTwoBytesLargest", "\xC1\xBF", "\\xc1\\xbf"},
        Utf8Case{"OverlongThreeBytes", "\xE0\x80\xAF", "\\xe0\\x80\\xaf"},
        Utf8Case{"OverlongThreeBytesLargest", "\xE0\x9F\xBF", "\\xe0\\x9f\\xbf"},
        Utf8Case{"OverlongFourBytes", "\xF0\x80\x80\xAF", "\\xf0\\x80\\x80\\xaf"},
        Utf8Case{"OverlongFourBytesLargest", "\xF0\x8F\xBF\xBF", "\\xf0\\x8f\\xbf\\xbf"},
        // Surrogates, alone and paired as CESU-8 writes them.
        Utf8Case{"FirstSurrogate", "\xED\xA0\x80", "\\xed\\xa0\\x80"},
        Utf8Case{"LastSurrogate", "\xED\xBF\xBF", "\\xed\\xbf\\xbf"},
        Utf8Case{"SurrogatePair", "\xED\xA0\xBD\xED\xB8\x80", "\\xed\\xa0\\xbd\\xed\\xb8\\x80"},
        // Above U+10FFFF, in four, five and six bytes.
        Utf8Case{"JustAboveUnicode", "\xF4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
        Utf8Case{"LeadF5", "\xF5\x80\x80\x80", "\\xf5\\x80\\x80\\x80"},
        Utf8Case{"LargestFourByteForm", "\xF7\xBF\xBF\xBF", "\\xf7\\xbf\\xbf\\xbf"},
        Utf8Case{"FiveBytes", "\xF8\x88\x80\x80\x80", "\\xf8\\x88\\x80\\x80\\x80"},
        Utf8Case{"SixBytes", "\xFC\x84\x80\x80\x80\x80", "\\xfc\\x84\\x80\\x80\\x80\\x80"},
        Utf8Case{"NeverInUtf8", "\xFE\xFF", "\\xfe\\xff"},
        // Sequences cut short, at the end and before a character that is no continuation.
        Utf8Case{"TwoBytesCutAtTheEnd", "a\xC3", "a\\xc3"},
        Utf8Case{"TwoBytesCutBeforeAscii",
                 "\xC3"
                 "A",
                 "\\xc3"
                 "A"},
        Utf8Case{"ThreeBytesCutAtTheEnd", "\xE2\x82", "\\xe2\\x82"},
        Utf8Case{"ThreeBytesCutBeforeAscii",
                 "\xE2\x82"
                 "A",
                 "\\xe2\\x82"
                 "A"},
        Utf8Case{"ThreeBytesCutBeforeACharacter", "\xE2\x82\xCE\xA9", "\\xe2\\x82\xCE\xA9"},
        Utf8Case{"FourBytesCutAtTheEnd", "\xF0\x9F\x98", "\\xf0\\x9f\\x98"},
        Utf8Case{"FourBytesCutBeforeACharacter", "\xF0\x9F\x98\xF0\x9F\x98\x80",
                 "\\xf0\\x9f\\x98\xF0\x9F\x98\x80"},
        Utf8Case{"LeadBeforeALead", "\xC3\xC3\xA9", "\\xc3\xC3\xA9"},
        // Continuation bytes with no lead.
        Utf8Case{"StrayFirstContinuation", "\x80", "\\x80"},
        Utf8Case{"StrayLastContinuation", "\xBF", "\\xbf"},
        Utf8Case{"StrayBetweenLetters",
                 "a\x80\x80"
                 "b",
                 "a\\x80\\x80"
                 "b"},
        Utf8Case{"ExtraContinuation", "\xCE\xA9\xA9", "\xCE\xA9\\xa9"},
        // The well-formed edges of each range stay as they are.
        Utf8Case{"LastTwoByte", "\xDF\xBF", "\xDF\xBF"},
        Utf8Case{"FirstThreeByte", "\xE0\xA0\x80", "\xE0\xA0\x80"},
        Utf8Case{"LastBeforeSurrogates", "\xED\x9F\xBF", "\xED\x9F\xBF"},
        Utf8Case{"FirstAfterSurrogates", "\xEE\x80\x80", "\xEE\x80\x80"},
        Utf8Case{"LastThreeByte", "\xEF\xBF\xBF", "\xEF\xBF\xBF"},
        Utf8Case{"FirstFourByte", "\xF0\x90\x80\x80", "\xF0\x90\x80\x80"},
        Utf8Case{"LastOfUnicode", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"}),
    CaseName<Utf8Case>);

TEST(UnquotedTest, EscapesAndCutsButKeepsBackslashesAndQuotes) {
    EXPECT_EQ(Unquoted("in\x1b[2Jdir/\xff \\ \"x\".txt"), "in\\x1b[2Jdir/\\xff \\ \"x\".txt");
    // Exactly 60 characters stay whole; the dots appear only when something is left out.
    EXPECT_EQ(Unquoted(std::string(60, 'a')), std::string(60, 'a'));
    EXPECT_EQ(Unquoted(std::string(10'000, 'a')), std::string(60, 'a') + "...");
}

TEST(WithoutControlsTest, EscapesOnlyControlsAndBytesThatAreNotUtf8) {
    EXPECT_EQ(WithoutControls("in\x1b[2Jdir/\xff.txt"), "in\\x1b[2Jdir/\\xff.txt");
    EXPECT_EQ(WithoutControls("a \\ \"b\" k\xCE\xA9"), "a \\ \"b\" k\xCE\xA9");
    // A line feed is escaped too, so the result stays on one line.
    EXPECT_EQ(WithoutControls("two\nlines"), "two\\x0alines");
    // Unlike Quoted and Unquoted, this one does not shorten.
    EXPECT_EQ(WithoutControls(std::string(10'000, 'a')), std::string(10'000, 'a'));
}

TEST(WithoutControlsTest, LeavesEscapedTextAsItIs) {
    // Escapes are plain printable ASCII and WithoutControls leaves backslashes alone, so a second
    // pass changes nothing. Quoted has no such property: it would double the backslashes.
    const std::string quoted = Quoted("\x1b[2J\xff");
    EXPECT_EQ(WithoutControls(quoted), quoted);
}

// Sizes are in bytes. A byte that begins no well-formed sequence counts as 1, even when
// continuation bytes follow: E2 82 gives 1, not 2, in step with the byte-by-byte escaping above.
// Only the empty text gives 0 here, so a loop advancing by the result must stop at the end of its
// text.
TEST(FirstCharacterSizeTest, IsTheSizeOfTheFirstSequence) {
    EXPECT_EQ(FirstCharacterSize(""), 0U);
    EXPECT_EQ(FirstCharacterSize("K7"), 1U);
    EXPECT_EQ(FirstCharacterSize("\xCE\xA9"
                                 "7"),
              2U);
    EXPECT_EQ(FirstCharacterSize("\xE2\x82\xAC"), 3U);
    EXPECT_EQ(FirstCharacterSize("\xF0\x9F\x98\x80"), 4U);
    EXPECT_EQ(FirstCharacterSize("\xff\xCE\xA9"), 1U);
    EXPECT_EQ(FirstCharacterSize("\xE2\x82"), 1U);
}

}  // namespace
}  // namespace zorvane
