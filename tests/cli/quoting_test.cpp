// Outside text in what the program prints: arguments and lines of files with control characters,
// bytes that are not UTF-8 and 10,000 characters come back escaped and cut, in every command.

#include <fstream>
#include <map>
#include <ostream>

#include "case_name.h"
#include "cli_test_fixture.h"

namespace zorvane {
namespace {

// Retitles a terminal window and clears the screen when written raw.
const std::string kTerminal = "\x1b]0;title\x07\x1b[2J";
// The three control bytes grow to four characters each and the other 11 stay as they are, so 14
// bytes are shown as 23 characters, too few to be cut.
const std::string kTerminalShown = "\\x1b]0;title\\x07\\x1b[2J";
const std::string kLong(10'000, 'x');
// The cut keeps the first 60 characters and adds three dots, so 10,000 characters are shown as 63.
const std::string kLongShown = std::string(60, 'x') + "...";
// The code, nearest and labels cases all expect this ending after the quoted value, so a change of
// wording is made here once.
const std::string kNoResistance = " is no resistance; write it as 4K7, R47, 4.7k or 4700 ohm.";

// The status tells the kinds of refusal apart: 2 for a value or a line of a file that is refused,
// 64 together with a usage line for a command line that does not parse, and 1 for a file that
// cannot be opened or created.
struct QuotingCase {
    std::string name;
    std::vector<std::string> args;
    std::map<std::string, std::string> files;  // written into the working folder first
    int status;
    std::string err;
};

// GoogleTest finds this overload through the namespace of QuotingCase, so the two stay together.
// Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const QuotingCase& c, std::ostream* out) {
    *out << c.name;
}

// Whether the text holds a byte that a terminal takes for a control (other than the line feeds
// that end lines).
[[nodiscard]] bool HoldsControlBytes(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Where char is signed, a byte such as 0xC2 is negative and would pass for a control below
        // 0x20, so the comparisons are made on the unsigned value.
        const auto byte = static_cast<unsigned char>(text[i]);
        // UTF-8 writes the controls U+0080 to U+009F as 0xC2 followed by 0x80 to 0x9F. The pair C2
        // 9B therefore counts, while C2 B5, the micro sign, does not. The length is tested first
        // so that a 0xC2 at the very end reads nothing past the text.
        const bool c1 = byte == 0xC2 && i + 1 < text.size() &&
                        static_cast<unsigned char>(text[i + 1]) < 0xA0 &&
                        static_cast<unsigned char>(text[i + 1]) >= 0x80;
        // Tabs and carriage returns count as controls too, so a command run by these tests may
        // print neither. A stray byte such as 0xFF is not caught here; the exact comparison of
        // stderr covers that.
        if ((byte < 0x20 && byte != '\n') || byte == 0x7F || c1) {
            return true;
        }
    }
    return false;
}

// CliTest already brings in testing::Test, so only the parameter interface is added; TestWithParam
// would bring in that base a second time.
class QuotingTest : public CliTest, public testing::WithParamInterface<QuotingCase> {};

TEST_P(QuotingTest, ShowsOutsideTextEscapedAndCut) {
    const auto& c = GetParam();
    for (const auto& [name, content] : c.files) {
        // Binary mode keeps the bytes and line ends as the case gives them. The stream is a
        // temporary, so the file is flushed and closed at the end of this statement, before the
        // command runs.
        std::ofstream(Work() / name, std::ios::binary) << content;
    }
    const CliResult result = Run(c.args);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.err, c.err);
    // The table holds no expected stdout, so this is the only check made on it. For stderr the
    // same check also catches an expected text that was itself typed with a raw control byte.
    EXPECT_FALSE(HoldsControlBytes(result.out));
    EXPECT_FALSE(HoldsControlBytes(result.err));
}

const std::string kCodeUsage =
    "usage: zorvane-cli code VALUE [--bands 1|3|4|5|6] [--tolerance PCT] [--tcr PPM] [--json]\n";

// Some literals are split in two because a hex escape takes in every hex digit after it: in
// "4\xff" "7" the split keeps the 7 a character of its own, which makes the code three characters
// long.
INSTANTIATE_TEST_SUITE_P(
    Arguments, QuotingTest,
    testing::Values(
        QuotingCase{"ValueWithTerminalSequences",
                    {"code", kTerminal},
                    {},
                    2,
                    "zorvane-cli: \"" + kTerminalShown + "\"" + kNoResistance + "\n"},
        QuotingCase{"ValueNotUtf8",
                    {"nearest", "4K\xff\xfe"},
                    {},
                    2,
                    "zorvane-cli: \"4K\\xff\\xfe\"" + kNoResistance + "\n"},
        QuotingCase{"ValueOfTenThousandCharacters",
                    {"code", kLong},
                    {},
                    2,
                    "zorvane-cli: \"" + kLongShown + "\"" + kNoResistance + "\n"},
        QuotingCase{"ColourWithTerminalSequences",
                    {"decode", "red", "red", kTerminal},
                    {},
                    2,
                    "zorvane-cli: \"" + kTerminalShown +
                        "\" is no band colour; the colours are black, brown, red, orange, yellow, "
                        "green, blue, violet, grey, white, silver, gold or pink.\n"},
        QuotingCase{"MarkingCharacterNotUtf8",
                    {"smd",
                     "4\xff"
                     "7"},
                    {},
                    2,
                    "zorvane-cli: The SMD code \"4\\xff7\" holds \\xff; codes of 3 characters hold "
                    "digits and at most one R.\n"},
        QuotingCase{"MarkingWithTerminalSequences",
                    {"smd", kTerminal},
                    {},
                    2,
                    "zorvane-cli: The SMD code \"" + kTerminalShown +
                        "\" has 14 characters; a code has 3 or 4.\n"},
        QuotingCase{"UnknownCommand",
                    {kTerminal},
                    {},
                    64,
                    "zorvane-cli: unknown command \"" + kTerminalShown +
                        "\"\nusage: zorvane-cli [--help | --version] COMMAND [ARGS...]\n"},
        QuotingCase{"UnknownOption",
                    {"code", "4K7", "--\x1b[2J"},
                    {},
                    64,
                    "zorvane-cli: unknown option \"--\\x1b[2J\"\n" + kCodeUsage},
        QuotingCase{"OptionChoiceOfTenThousandCharacters",
                    {"code", "4K7", "--bands", kLong},
                    {},
                    64,
                    "zorvane-cli: --bands takes 1, 3, 4, 5 or 6, not \"" + kLongShown + "\"\n" +
                        kCodeUsage},
        QuotingCase{"Percentage",
                    {"code", "4K7", "--tolerance", kTerminal},
                    {},
                    64,
                    "zorvane-cli: --tolerance takes a percentage such as 5 or 0.25, not \"" +
                        kTerminalShown + "\"\n" + kCodeUsage},
        QuotingCase{"Number",
                    {"divider", "--ratio", "0.5\x07"},
                    {},
                    64,
                    "zorvane-cli: --ratio takes a number such as 0.5, not \"0.5\\x07\"\n"
                    "usage: zorvane-cli divider (--ratio R | --vin V --vout V) [--series "
                    "E3|E6|E12|E24|E48|E96|E192] [--impedance OHMS] [--spread F] [--json]\n"},
        QuotingCase{"FileName",
                    {"combine", "4K7", "--stock", "no\x1bsuch"},
                    {},
                    1,
                    "zorvane-cli: no\\x1bsuch: No such file or directory\n"},
        QuotingCase{"FileWritten",
                    {"art", "4K7", "-o", "missing/\x1b[2J.svg"},
                    {},
                    1,
                    "zorvane-cli: Cannot create file missing/\\x1b[2J.svg.\n"}),
    CaseName<QuotingCase>);

// The bad line is not always the first, so the line number in the message is tested as well.
// BinaryStockList passes its length, 12, because the text holds zero bytes and would otherwise end
// after the seventh byte. In ValuesLineWithC1Control the bytes are valid UTF-8 but still a
// control, and must be escaped all the same.
INSTANTIATE_TEST_SUITE_P(
    Files, QuotingTest,
    testing::Values(
        QuotingCase{"StockLineWithTerminalSequences",
                    {"combine", "4K7", "--stock", "stock.txt"},
                    {{"stock.txt", "1K\n" + kTerminal + "\n"}},
                    2,
                    "zorvane-cli: stock.txt: Line 2 of the stock list, \"" + kTerminalShown +
                        "\", is not a resistance above zero.\n"},
        // A binary file given as a stock list.
        QuotingCase{"BinaryStockList",
                    {"combine", "4K7", "--stock", "stock.bin"},
                    {{"stock.bin", std::string("\x7f"
                                               "ELF\x02\x01\x01\x00\x00\xff\x03\n",
                                               12)}},
                    2,
                    "zorvane-cli: stock.bin: Line 1 of the stock list, "
                    "\"\\x7fELF\\x02\\x01\\x01\\x00\\x00\\xff\\x03\", is not a resistance above "
                    "zero.\n"},
        QuotingCase{"StockLineOfTenThousandCharacters",
                    {"combine", "4K7", "--stock", "stock.txt"},
                    {{"stock.txt", kLong + "\n"}},
                    2,
                    "zorvane-cli: stock.txt: Line 1 of the stock list, \"" + kLongShown +
                        "\", is not a resistance above zero.\n"},
        QuotingCase{"ValuesLineNotUtf8",
                    {"labels", "--values", "values.txt", "-o", "labels.pdf"},
                    {{"values.txt",
                      "4K7\n\xc0\xaf"
                      "1K\n"}},
                    2,
                    "zorvane-cli: values.txt, line 2: \"\\xc0\\xaf1K\"" + kNoResistance + "\n"},
        QuotingCase{"ValuesLineWithC1Control",
                    {"labels", "--values", "values.txt", "-o", "labels.pdf"},
                    {{"values.txt",
                      "\xc2\x9b"
                      "31m\n"}},
                    2,
                    "zorvane-cli: values.txt, line 1: \"\\xc2\\x9b31m\"" + kNoResistance + "\n"}),
    CaseName<QuotingCase>);

// The window's own message for a value it refuses begins with the value, escaped.
TEST_F(CliTest, DrawShowsTheRefusedValueEscaped) {
    const CliResult result = RunWithTemplates({"draw", kTerminal});
    EXPECT_EQ(result.status, 2);
    // The message shows the value's letters in capitals while the x1b of the escapes stays in
    // lower case, so kTerminalShown does not fit here. Only the beginning is compared; what
    // follows the first line is left open.
    EXPECT_TRUE(result.err.starts_with("zorvane-cli: \\x1b]0;TITLE\\x07\\x1b[2J INVALID VALUE\n"))
        << result.err;
    EXPECT_FALSE(HoldsControlBytes(result.err));
}

// A folder named by the user is named in what batch prints.
TEST_F(CliTest, BatchShowsTheFolderEscaped) {
    const CliResult result = RunWithTemplates({"batch", "--series", "E3", "--dir", "d\x1b[2J"});
    // Stops here if batch fails, with its stderr as the explanation, since the summary line would
    // then say nothing useful.
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "Wrote 22 pictures to d\\x1b[2J\n");
}

}  // namespace
}  // namespace zorvane
