/*
 * Runs the labels command in a working folder and checks the PDF it writes or the refusal it
 * gives. Successful runs are judged through pdf_tools, by page count, number of ohm signs and
 * order of the text. Refused runs are judged by exit status and by the files left in the folder,
 * so a PDF written in spite of an error fails the test. Tables of cases feed the parameterised
 * fixtures, which share one base with the single tests.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <set>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli_test_fixture.h"
#include "pdf_tools.h"

namespace zorvane {
namespace {

class LabelsCommandTest : public CliTest {};

// Every label shows its value with the ohm sign once.
[[nodiscard]] int LabelsIn(const std::string& text) {
    // The ohm sign takes two bytes in UTF-8. Searching on from at + 1 lands on its second byte,
    // where no match can start, so no sign is counted twice.
    int count = 0;
    for (std::size_t at = text.find("Ω"); at != std::string::npos; at = text.find("Ω", at + 1)) {
        ++count;
    }
    return count;
}

// One successful run: args follow "labels -o labels.pdf", and pages and labels are what the PDF
// must then hold.
struct SheetCase {
    std::string name;
    std::vector<std::string> args;
    int pages;
    int labels;
};

class LabelsSheetTest : public LabelsCommandTest, public testing::WithParamInterface<SheetCase> {};

TEST_P(LabelsSheetTest, FillsPagesWithOneLabelPerValue) {
    std::vector<std::string> args{"labels", "-o", "labels.pdf"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const CliResult result = Run(args);
    // Stops here on failure, since without a PDF the checks below would only add misleading
    // errors.
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // PdfPageCount gives -1 when it finds no count, so a missing or broken PDF fails here too.
    EXPECT_EQ(PdfPageCount(Work() / "labels.pdf"), GetParam().pages);
    EXPECT_EQ(LabelsIn(PdfText(Work() / "labels.pdf")), GetParam().labels);
}

// E12 from 1 ohm to 10 megohm is 7 decades of 12 values and the 10 megohm itself, 85 labels. At 21
// a sheet they need 5 pages, at 24 they need 4 and at 30 they need 3. An offset leaves places
// empty on the first sheet: 6 + 85 = 91 places need a fourth page of 30, while 20 + 85 = 105 fill
// exactly 5 pages of 21.
INSTANTIATE_TEST_SUITE_P(
    Sheets, LabelsSheetTest,
    testing::Values(
        SheetCase{"E12OnA4By21", {}, 5, 85}, SheetCase{"E12OnA4By24", {"--sheet", "a4-3x8"}, 4, 85},
        SheetCase{"E12OnLetter", {"--sheet", "letter-3x10"}, 3, 85},
        SheetCase{
            "OffsetSpillsOntoAnotherPage", {"--sheet", "letter-3x10", "--offset", "6"}, 4, 85},
        SheetCase{"OffsetThatStillFits", {"--offset", "20"}, 5, 85},
        SheetCase{"NarrowedSeries", {"--from", "100", "--to", "1k"}, 1, 13},
        SheetCase{"E24NarrowedToADecade", {"--series", "E24", "--to", "9.1"}, 2, 24},
        // --from and --to narrow the series' 1 ohm to 10 megohm, never widen it.
        SheetCase{"FromZeroStartsAtOneOhm", {"--from", "0"}, 5, 85},
        SheetCase{"ToBeyondTheSeriesEndsAtTenMegohm", {"--to", "999G"}, 5, 85},
        SheetCase{"SeriesInAnyLetterCase", {"--series", "e12", "--to", "8.2"}, 1, 12}),
    [](const auto& named) { return named.param.name; });

// The file mixes a comment line, an empty line, a Windows line end, a comment behind a value and a
// zero-ohm value. Its values stand out of order, so the sorting shows.
TEST_F(LabelsCommandTest, ValuesFromAFileComeInAscendingOrderWithNotationAndColours) {
    std::ofstream(Work() / "values.txt")
        << "# the drawers\n4K7\n\n100 ohm\r\n2.2M  # top shelf\n0R\n";
    const CliResult result = Run({"labels", "--values", "values.txt", "-o", "labels.pdf"});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string text = PdfText(Work() / "labels.pdf");
    // Three texts a label: the value with its unit, the letter notation and the band colours. A
    // zero-ohm label has the one band black.
    const std::vector<std::string> inOrder{"0 Ω",    "0R",   "black",
                                           "100 Ω",  "100R", "brown black brown gold",
                                           "4.7 kΩ", "4K7",  "yellow violet red gold",
                                           "2.2 MΩ", "2M2",  "red red green gold"};
    std::size_t at = 0;
    for (const auto& expected : inOrder) {
        // Each search starts behind the last match, which is what checks the order. Were the zero
        // label drawn last, "0 Ω" would match inside "100 Ω" and "0R" inside "100R", but then "100
        // Ω" would no longer be found.
        const std::size_t found = text.find(expected, at);
        ASSERT_NE(found, std::string::npos)
            << "\"" << expected << "\" after place " << at << " in:\n"
            << text;
        at = found + expected.size();
    }
}

// Every line refused names its file and its line, whatever is wrong with it; nothing is written.
struct RefusedFileCase {
    std::string name;
    std::string values;
    std::vector<std::string> args;  // after the values file
    int status;
    // The whole of stderr, line end included.
    std::string err;
};

void PrintTo(const RefusedFileCase& c, std::ostream* out) {
    *out << c.name;
}

class LabelsRefusedFileTest : public LabelsCommandTest,
                              public testing::WithParamInterface<RefusedFileCase> {};

// The values file must be the only one left: a bad third line behind two good ones may not leave a
// PDF of the first two.
TEST_P(LabelsRefusedFileTest, NamesTheFileAndLineAndWritesNothing) {
    const auto& c = GetParam();
    std::ofstream(Work() / "values.txt") << c.values;
    std::vector<std::string> args{"labels", "--values", "values.txt", "-o", "labels.pdf"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliResult result = Run(args);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(WorkFiles(), std::set<std::string>{"values.txt"});
}

INSTANTIATE_TEST_SUITE_P(
    Files, LabelsRefusedFileTest,
    testing::Values(
        RefusedFileCase{"NoValue",
                        "100\n4K7\nbanana\n1M\n",
                        {},
                        2,
                        "zorvane-cli: values.txt, line 3: \"banana\" is no resistance; write it "
                        "as 4K7, R47, 4.7k or 4700 ohm.\n"},
        RefusedFileCase{"ValueTheBandsCannotShow",
                        "# drawer\n4K7\n\n4K751\n",
                        {},
                        2,
                        "zorvane-cli: values.txt, line 4: 5 bands show 3 significant figures, so "
                        "not 4K751; the nearest values they show are 4K75 and 4K76.\n"},
        RefusedFileCase{"ValueTheBandsAskedForCannotShow",
                        "4K7\n4K75\n",
                        {"--bands", "4"},
                        2,
                        "zorvane-cli: values.txt, line 2: 4 bands show 2 significant figures, so "
                        "not 4K75; the nearest values they show are 4K7 and 4K8.\n"},
        RefusedFileCase{"MegaOrMilli",
                        "10m\n",
                        {},
                        2,
                        "zorvane-cli: values.txt, line 1: \"10m\" could be mega or milli: write "
                        "10M for megohm or 10 m\xCE\xA9 for milliohm.\n"},
        RefusedFileCase{"NothingBetweenTheBounds",
                        "4K7\n",
                        {"--from", "5K"},
                        2,
                        "zorvane-cli: No value to label between 5 k\xCE\xA9 and 999 G\xCE\xA9.\n"}),
    [](const auto& named) { return named.param.name; });

// A file that cannot be opened gives status 1, not the 2 of a bad line in it, and the message has
// no line number.
TEST_F(LabelsCommandTest, MissingValuesFileNamesTheReason) {
    const CliResult result = Run({"labels", "--values", "none.txt", "-o", "labels.pdf"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "zorvane-cli: none.txt: No such file or directory\n");
    EXPECT_TRUE(WorkFiles().empty());
}

// Here args is the whole command line, "labels" included.
struct UsageCase {
    std::string name;
    std::vector<std::string> args;
};

class LabelsUsageTest : public LabelsCommandTest, public testing::WithParamInterface<UsageCase> {};

// Checks the status and the empty folder only; the wording of the message is shown on failure but
// not compared.
TEST_P(LabelsUsageTest, RefusesTheCommandLineAndWritesNothing) {
    const CliResult result = Run(GetParam().args);
    EXPECT_EQ(result.status, 64) << result.err;
    EXPECT_TRUE(WorkFiles().empty());
}

// An offset of 21 would skip the whole first sheet, so 20, used in the sheet cases above, is the
// largest that passes. No v.txt exists in SeriesAndFile, yet 64 is expected and not 1: the clash
// of options is reported ahead of the missing file.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, LabelsUsageTest,
    testing::Values(UsageCase{"OffsetPastTheFirstPage",
                              {"labels", "--offset", "21", "-o", "l.pdf"}},
                    UsageCase{"NegativeOffset", {"labels", "--offset=-1", "-o", "l.pdf"}},
                    UsageCase{"NotAPdf", {"labels", "-o", "l.png"}},
                    UsageCase{"SixBands", {"labels", "--bands", "6", "-o", "l.pdf"}},
                    UsageCase{"SeriesAndFile",
                              {"labels", "--series", "E6", "--values", "v.txt", "-o", "l.pdf"}},
                    UsageCase{"NoOutput", {"labels"}},
                    UsageCase{"OffsetNotANumber", {"labels", "--offset", "x", "-o", "l.pdf"}}),
    [](const auto& named) { return named.param.name; });

}  // namespace
}  // namespace zorvane
