#include <gtest/gtest.h>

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
    int count = 0;
    for (std::size_t at = text.find("Ω"); at != std::string::npos; at = text.find("Ω", at + 1)) {
        ++count;
    }
    return count;
}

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
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(PdfPageCount(Work() / "labels.pdf"), GetParam().pages);
    EXPECT_EQ(LabelsIn(PdfText(Work() / "labels.pdf")), GetParam().labels);
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, LabelsSheetTest,
    testing::Values(
        SheetCase{"E12OnA4By21", {}, 5, 85}, SheetCase{"E12OnA4By24", {"--sheet", "a4-3x8"}, 4, 85},
        SheetCase{"E12OnLetter", {"--sheet", "letter-3x10"}, 3, 85},
        SheetCase{
            "OffsetSpillsOntoAnotherPage", {"--sheet", "letter-3x10", "--offset", "6"}, 4, 85},
        SheetCase{"OffsetThatStillFits", {"--offset", "20"}, 5, 85},
        SheetCase{"NarrowedSeries", {"--from", "100", "--to", "1k"}, 1, 13},
        SheetCase{"E24NarrowedToADecade", {"--series", "E24", "--to", "9.1"}, 2, 24}),
    [](const auto& named) { return named.param.name; });

TEST_F(LabelsCommandTest, ValuesFromAFileComeInAscendingOrderWithNotationAndColours) {
    std::ofstream(Work() / "values.txt") << "4K7\n\n100 ohm\r\n2.2M\n0R\n";
    const CliResult result = Run({"labels", "--values", "values.txt", "-o", "labels.pdf"});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string text = PdfText(Work() / "labels.pdf");
    const std::vector<std::string> inOrder{"0 Ω",    "0R",   "black",
                                           "100 Ω",  "100R", "brown black brown gold",
                                           "4.7 kΩ", "4K7",  "yellow violet red gold",
                                           "2.2 MΩ", "2M2",  "red red green gold"};
    std::size_t at = 0;
    for (const auto& expected : inOrder) {
        const std::size_t found = text.find(expected, at);
        ASSERT_NE(found, std::string::npos)
            << "\"" << expected << "\" after place " << at << " in:\n"
            << text;
        at = found + expected.size();
    }
}

TEST_F(LabelsCommandTest, RefusedLineNamesItAndWritesNothing) {
    std::ofstream(Work() / "values.txt") << "100\n4K7\nbanana\n1M\n";
    const CliResult result = Run({"labels", "--values", "values.txt", "-o", "labels.pdf"});
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find("line 3"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("banana"), std::string::npos) << result.err;
    EXPECT_EQ(WorkFiles(), std::set<std::string>{"values.txt"});
}

struct UsageCase {
    std::string name;
    std::vector<std::string> args;
};

class LabelsUsageTest : public LabelsCommandTest, public testing::WithParamInterface<UsageCase> {};

TEST_P(LabelsUsageTest, RefusesTheCommandLineAndWritesNothing) {
    const CliResult result = Run(GetParam().args);
    EXPECT_EQ(result.status, 64) << result.err;
    EXPECT_TRUE(WorkFiles().empty());
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, LabelsUsageTest,
    testing::Values(UsageCase{"OffsetPastTheFirstPage",
                              {"labels", "--offset", "21", "-o", "l.pdf"}},
                    UsageCase{"NegativeOffset", {"labels", "--offset=-1", "-o", "l.pdf"}},
                    UsageCase{"NotAPdf", {"labels", "-o", "l.png"}},
                    UsageCase{"SixBands", {"labels", "--bands", "6", "-o", "l.pdf"}},
                    UsageCase{"SeriesAndFile",
                              {"labels", "--series", "E6", "--values", "v.txt", "-o", "l.pdf"}}),
    [](const auto& named) { return named.param.name; });

}  // namespace
}  // namespace zorvane
