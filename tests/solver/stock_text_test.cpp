/*
 * Checks how a stock list in text form becomes a Stock and how bad lists are refused.
 * ReadStockText gets the text and a reader for single values, here the simple Ohms, so the tests
 * deal with lines, comments, counts and messages and not with resistor notation. Accepted lists
 * are compared by values and counts, refused ones by their exact message.
 */
#include "stock_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

#include "case_name.h"

namespace zorvane {
namespace {

// Whole ohms, nothing else: enough to see what the list reader hands over.
[[nodiscard]] std::optional<Milliohms> Ohms(std::string_view text) {
    long long ohms = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ohms);
    // The whole text has to be a number: from_chars stops at the k of "4k7x", so end falls short
    // and the value is refused. Zero does pass here, which leaves refusing it to ReadStockText.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return ohms * 1000;
}

// values ascend and counts runs beside them, whatever the order of the lines in text.
struct ListCase {
    const char* name;
    std::string text;
    std::vector<Milliohms> values;
    std::vector<int> counts;
};

const std::vector<ListCase> kLists = {
    {"one_per_line", "10\n4700\n220\n", {10000, 220000, 4700000}, {1, 1, 1}},
    {"duplicates_are_more_parts", "100\n100\n47\n100", {47000, 100000}, {1, 3}},
    {"comments_and_blanks",
     "# drawer 3\n\n  100  # brown black brown\n\t47\r\n   \n#100\n",
     {47000, 100000},
     {1, 1}},
    {"windows_line_ends", "1\r\n2\r\n2\r\n", {1000, 2000}, {1, 2}},
    {"no_final_line_end", "33", {33000}, {1}},
};

class StockList : public testing::TestWithParam<ListCase> {};

TEST_P(StockList, ReadsEveryPart) {
    const ListCase& c = GetParam();
    const Stock stock = ReadStockText(c.text, Ohms);
    EXPECT_EQ(stock.Values(), c.values);
    std::vector<int> counts;
    for (std::size_t i = 0; i < stock.Size(); ++i) {
        counts.push_back(stock.Count(i));
    }
    EXPECT_EQ(counts, c.counts);
}

INSTANTIATE_TEST_SUITE_P(Lists, StockList, testing::ValuesIn(kLists), CaseName<ListCase>);

[[nodiscard]] std::string Repeated(std::size_t count, const std::string& piece) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += piece;
    }
    return text;
}

// A list that must be refused, with the full message the user would see.
struct RefusedCase {
    const char* name;
    std::string text;
    std::string message;
};

const std::vector<RefusedCase> kRefused = {
    {"empty", "", "The stock list names no resistor."},
    {"only_comments", "# nothing yet\n\n", "The stock list names no resistor."},
    {"unreadable_line", "100\n\n4k7x\n",
     "Line 3 of the stock list, \"4k7x\", is not a "
     "resistance above zero."},
    {"zero", "0\n", "Line 1 of the stock list, \"0\", is not a resistance above zero."},
    {"terminal_sequences_escaped", "\x1b]0;title\x07\x1b[2J\n",
     "Line 1 of the stock list, \"\\x1b]0;title\\x07\\x1b[2J\", is not a resistance above "
     "zero."},
    {"binary_line_cut", std::string(100, '\xff'),
     "Line 1 of the stock list, \"" + Repeated(60, "\\xff") +
         "...\", is not a resistance above zero."},
};

class StockListRefused : public testing::TestWithParam<RefusedCase> {};

TEST_P(StockListRefused, SaysWhyInOneSentence) {
    const RefusedCase& c = GetParam();
    try {
        (void)ReadStockText(c.text, Ohms);
        // Reached when nothing was thrown. An exception of another type passes the handler and
        // fails the test too.
        FAIL() << "the list was read";
    } catch (const StockTextError& error) {
        EXPECT_EQ(error.what(), c.message);
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, StockListRefused, testing::ValuesIn(kRefused),
                         CaseName<RefusedCase>);

TEST(ListedLinesTest, NumbersTheLinesThatHoldSomething) {
    const auto lines = ListedLines("# drawer\n4K7\n\n  10K  # spare\r\n\t1R0\n");
    ASSERT_EQ(lines.size(), 3U);
    // Numbers count from 1 and include comments and blank lines; the text comes without its
    // comment, surrounding blanks or carriage return.
    EXPECT_EQ(lines[0].number, 2U);
    EXPECT_EQ(lines[0].text, "4K7");
    EXPECT_EQ(lines[1].number, 4U);
    EXPECT_EQ(lines[1].text, "10K");
    EXPECT_EQ(lines[2].number, 5U);
    EXPECT_EQ(lines[2].text, "1R0");
}

TEST(StockListRefused, TooManyDistinctValues) {
    std::string text;
    // One value over the limit. The refusal has to reach the caller as a StockTextError, like any
    // other fault in the list.
    for (std::size_t ohms = 1; ohms <= Stock::kMaxDistinctValues + 1; ++ohms) {
        text += std::to_string(ohms) + "\n";
    }
    EXPECT_THROW((void)ReadStockText(text, Ohms), StockTextError);
}

}  // namespace
}  // namespace zorvane
