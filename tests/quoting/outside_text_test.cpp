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
    std::string quoted;
};

void PrintTo(const QuoteCase& c, std::ostream* out) {
    *out << c.name;
}

class QuotedTest : public testing::TestWithParam<QuoteCase> {};

TEST_P(QuotedTest, ShowsTheTextSafely) {
    EXPECT_EQ(Quoted(GetParam().text), GetParam().quoted);
}

[[nodiscard]] std::string Times(std::size_t count, const std::string& piece) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += piece;
    }
    return text;
}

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

TEST(UnquotedTest, EscapesAndCutsButKeepsBackslashesAndQuotes) {
    EXPECT_EQ(Unquoted("in\x1b[2Jdir/\xff \\ \"x\".txt"), "in\\x1b[2Jdir/\\xff \\ \"x\".txt");
    EXPECT_EQ(Unquoted(std::string(60, 'a')), std::string(60, 'a'));
    EXPECT_EQ(Unquoted(std::string(10'000, 'a')), std::string(60, 'a') + "...");
}

TEST(WithoutControlsTest, EscapesOnlyControlsAndBytesThatAreNotUtf8) {
    EXPECT_EQ(WithoutControls("in\x1b[2Jdir/\xff.txt"), "in\\x1b[2Jdir/\\xff.txt");
    EXPECT_EQ(WithoutControls("a \\ \"b\" k\xCE\xA9"), "a \\ \"b\" k\xCE\xA9");
    EXPECT_EQ(WithoutControls("two\nlines"), "two\\x0alines");
    EXPECT_EQ(WithoutControls(std::string(10'000, 'a')), std::string(10'000, 'a'));
}

TEST(WithoutControlsTest, LeavesEscapedTextAsItIs) {
    const std::string quoted = Quoted("\x1b[2J\xff");
    EXPECT_EQ(WithoutControls(quoted), quoted);
}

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
