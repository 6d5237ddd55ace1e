/*
 * Checks how the commands report rather than what they compute: usage errors, the INVALID VALUE
 * refusal, failures of files and folders, the help texts and the version. The tests run the
 * program through CliTest and tell the outcomes apart by exit status: 64 for a wrong command line,
 * 2 for a refused value, 1 for a file that cannot be read or written and 0 for help and version.
 * Several of the failure tests also check that the working folder stayed empty.
 */
#include <filesystem>
#include <fstream>
#include <ostream>
#include <regex>

#include "case_name.h"
#include "cli_test_fixture.h"
#include "value_notation.h"

namespace zorvane {
namespace {

namespace fs = std::filesystem;

// Options and arguments that do not fit: status 64, the problem and the command's usage line.
struct UsageCase {
    std::string name;
    std::vector<std::string> args;
    // Without the program name in front and the newline behind; the test adds both.
    std::string problem;
    std::string usage;  // how the usage line starts
};

// GoogleTest prints the name through this instead of the bytes of the struct; the other case types
// do the same.
void PrintTo(const UsageCase& c, std::ostream* out) {
    *out << c.name;
}

class CliUsageTest : public CliTest, public testing::WithParamInterface<UsageCase> {};

TEST_P(CliUsageTest, ReportsTheProblemAndTheUsageLine) {
    const auto& c = GetParam();
    const CliResult result = Run(c.args);

    EXPECT_EQ(result.status, 64);
    EXPECT_EQ(result.out, "");
    // Cuts the text after its first newline. If there is none, npos + 1 wraps to 0 and firstLine
    // is empty, so the comparison fails and nothing is read out of range.
    const std::string firstLine = result.err.substr(0, result.err.find('\n') + 1);
    EXPECT_EQ(firstLine, "zorvane-cli: " + c.problem + "\n");
    const std::string usageLine = result.err.substr(firstLine.size());
    EXPECT_TRUE(usageLine.starts_with("usage: " + c.usage)) << usageLine;
    EXPECT_TRUE(usageLine.ends_with("\n")) << usageLine;
    // The only newline is the last character, so the usage is one line. For an empty text both
    // sides would be npos, which the two checks before this one rule out.
    EXPECT_EQ(usageLine.find('\n'), usageLine.size() - 1) << usageLine;
    EXPECT_TRUE(WorkFiles().empty());
}

// Beginnings of usage lines rather than whole ones: the tests compare them with starts_with, so
// options may be added behind them. The usage cases and the help cases share them, which holds an
// error and --help to the same wording.
const std::string kDraw = "zorvane-cli draw VALUE [--bands 4|5] [--tolerance PCT]";
const std::string kDecode = "zorvane-cli decode COLOUR... [--json]";
const std::string kBatch = "zorvane-cli batch [--series E3|E6|E12|E24|E48|E96|E192]";
const std::string kProgram = "zorvane-cli [--help | --version] COMMAND";
const std::string kHelp = "zorvane-cli help [COMMAND]";

// Some rows depend on the order of the arguments. --bands 5 stands behind --tolerance 10, so the
// pair can be judged only once both are read; without --bands, --tolerance 1 is judged for 4
// bands. After -- an x counts as an argument, while -4K7 with no -- before it counts as an option.
// OptionWithoutValue ends with --bands, so nothing is left to take as its value.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, CliUsageTest,
    testing::Values(
        UsageCase{"NoCommand", {}, "no command given", kProgram},
        UsageCase{"UnknownCommand", {"paint"}, "unknown command \"paint\"", kProgram},
        UsageCase{"DrawWithoutValue", {"draw"}, "draw needs a VALUE", kDraw},
        UsageCase{"DrawTwoValues", {"draw", "4K7", "5K6"}, "draw takes one VALUE", kDraw},
        UsageCase{
            "SixBands", {"draw", "4K7", "--bands", "6"}, "--bands takes 4 or 5, not \"6\"", kDraw},
        UsageCase{"FiveBandToleranceWithFourBands",
                  {"draw", "4K7", "--tolerance", "1"},
                  "--tolerance takes 5 or 10 with 4 bands, not \"1\"",
                  kDraw},
        UsageCase{"FourBandToleranceWithFiveBands",
                  {"draw", "4K7", "--tolerance", "10", "--bands", "5"},
                  "--tolerance takes 1 or 2 with 5 bands, not \"10\"",
                  kDraw},
        UsageCase{"RedBody",
                  {"draw", "4K7", "--body", "red"},
                  "--body takes neutral or blue, not \"red\"",
                  kDraw},
        UsageCase{"JpegOutput",
                  {"draw", "4K7", "-o", "x.jpg"},
                  "-o takes a file ending in .bmp or .png, not \"x.jpg\"",
                  kDraw},
        UsageCase{"OutputWithoutExtension",
                  {"draw", "4K7", "-o", "picture"},
                  "-o takes a file ending in .bmp or .png, not \"picture\"",
                  kDraw},
        UsageCase{"OptionWithoutValue", {"draw", "4K7", "--bands"}, "--bands needs a value", kDraw},
        UsageCase{
            "UnknownOption", {"draw", "4K7", "--size", "2"}, "unknown option \"--size\"", kDraw},
        UsageCase{"UnknownOptionBeforeTheCommand",
                  {"--verbose"},
                  "unknown option \"--verbose\"",
                  kProgram},
        UsageCase{"DashedValue", {"draw", "-4K7"}, "unknown option \"-4K7\"", kDraw},
        UsageCase{"ValueGivenToAFlag",
                  {"decode", "--json=maybe", "red", "red", "red"},
                  "--json takes no value, not \"maybe\"",
                  kDecode},
        UsageCase{"SurplusArgumentAfterOptionsEnd",
                  {"table", "--json", "--", "x"},
                  "table takes no arguments",
                  "zorvane-cli table [--json]"},
        UsageCase{"TwoColours",
                  {"decode", "red", "red"},
                  "decode takes 1, 3, 4, 5 or 6 colours, not 2",
                  kDecode},
        UsageCase{"SevenColours",
                  {"decode", "red", "red", "red", "red", "red", "red", "red"},
                  "decode takes 1, 3, 4, 5 or 6 colours, not 7",
                  kDecode},
        UsageCase{"UnknownSeries",
                  {"batch", "--series", "E5"},
                  "--series takes E3, E6, E12, E24, E48, E96 or E192, not \"E5\"",
                  kBatch},
        UsageCase{"ThreeDigitSeriesWithFourBands",
                  {"batch", "--series", "E48"},
                  "E48 values have three significant digits and need --bands 5",
                  kBatch},
        UsageCase{"JpegBatch",
                  {"batch", "--format", "jpg", "--bands", "5"},
                  "--format takes bmp or png, not \"jpg\"",
                  kBatch},
        UsageCase{"BatchWithValue",
                  {"batch", "4K7"},
                  "batch takes no VALUE, but was given \"4K7\"",
                  kBatch},
        UsageCase{"TableWithArgument",
                  {"table", "all"},
                  "table takes no arguments",
                  "zorvane-cli table [--json]"},
        UsageCase{"HelpOfNoCommand", {"help", "paint"}, "unknown command \"paint\"", kHelp},
        UsageCase{
            "HelpOfTwoCommands", {"help", "draw", "code"}, "help takes one COMMAND, not 2", kHelp}),
    CaseName<UsageCase>);

// Values the window refuses: status 2 and the INVALID VALUE box's text, nothing written.
struct InvalidCase {
    std::string name;
    std::vector<std::string> args;
    // Letters come back in upper case: 4k7x is shown as 4K7X.
    std::string shownText;  // the value as the box shows it
};

void PrintTo(const InvalidCase& c, std::ostream* out) {
    *out << c.name;
}

class CliInvalidValueTest : public CliTest, public testing::WithParamInterface<InvalidCase> {};

TEST_P(CliInvalidValueTest, PrintsTheInvalidValueMessage) {
    const auto& c = GetParam();
    // Runs with the template pictures, so that the value and not a missing picture is what the
    // command fails on.
    const CliResult result = RunWithTemplates(c.args);

    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    // This check takes the wording from InvalidValueMessage, the next one spells out the first
    // line itself, so a change to that function is still noticed.
    EXPECT_EQ(result.err, "zorvane-cli: " + InvalidValueMessage(c.shownText) + "\n");
    EXPECT_TRUE(result.err.starts_with("zorvane-cli: " + c.shownText + " INVALID VALUE\n"))
        << result.err;
    EXPECT_TRUE(WorkFiles().empty());
}

// draw reads a narrower notation than the code command, which accepts 4.7k. In AfterOptionsEnd the
// program gets draw, --templates and the folder first and then -- and -4K7, so the folder is still
// read as an option and the dashed text as the value.
INSTANTIATE_TEST_SUITE_P(
    Values, CliInvalidValueTest,
    testing::Values(InvalidCase{"TrailingLetter", {"draw", "4k7x"}, "4K7X"},
                    InvalidCase{"DecimalPoint", {"draw", "4.7k"}, "4.7K"},
                    InvalidCase{"NoLetter", {"draw", "470"}, "470"},
                    InvalidCase{"TooSmallForFiveBands", {"draw", "R47", "--bands", "5"}, "R47"},
                    InvalidCase{"AfterOptionsEnd", {"draw", "--", "-4K7"}, "-4K7"}),
    CaseName<InvalidCase>);

class CliPlatformFailureTest : public CliTest {};

TEST_F(CliPlatformFailureTest, MissingTemplateNamesTheFileAndTheFolder) {
    // draw 4K7 needs this picture although its arguments name no tolerance.
    RemoveTemplate("Gold.bmp");
    const CliResult result = RunWithTemplates({"draw", "4K7"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err,
              "zorvane-cli: Cannot open file Gold.bmp\nzorvane-cli: template pictures are read "
              "from \"" +
                  Templates().string() + "\" (see --templates)\n");
    EXPECT_TRUE(WorkFiles().empty());
}

TEST_F(CliPlatformFailureTest, BrokenTemplateIsNotValid) {
    // Starts with BM, the signature of a BMP file, so the reader has to find the fault in what
    // follows. The stream closes with the statement, before the program opens the file.
    std::ofstream(Templates() / "4bandblubmp.bmp", std::ios::trunc) << "BM but not a picture";
    const CliResult result = RunWithTemplates({"draw", "4K7", "--body", "blue"});
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.err.starts_with("zorvane-cli: Bitmap image is not valid\n")) << result.err;
    EXPECT_TRUE(WorkFiles().empty());
}

TEST_F(CliPlatformFailureTest, MissingOutputFolder) {
    const CliResult result = RunWithTemplates({"draw", "4K7", "-o", "missing/x.bmp"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "zorvane-cli: Cannot create file missing/x.bmp\n");
}

// A folder in the target's place: the write fails at the last step, and no temporary file may
// stay behind.
TEST_F(CliPlatformFailureTest, NothingPartialIsLeftBehind) {
    // Both extensions that -o accepts are tried, the second with the first folder still in place.
    for (const std::string target : {"taken.bmp", "taken.png"}) {
        fs::create_directory(Work() / target);
        const CliResult result = RunWithTemplates({"draw", "4K7", "-o", target});
        EXPECT_EQ(result.status, 1) << target;
        EXPECT_EQ(result.err, "zorvane-cli: Cannot create file " + target + "\n");
    }
    // FilesIn lists folders too, so the two targets are expected here and a third name would be a
    // leftover. The folders themselves must be empty as well, in case something was written into
    // them.
    EXPECT_EQ(WorkFiles(), (std::set<std::string>{"taken.bmp", "taken.png"}));
    EXPECT_TRUE(FilesIn(Work() / "taken.bmp").empty());
    EXPECT_TRUE(FilesIn(Work() / "taken.png").empty());
}

struct HelpCase {
    std::string name;
    std::vector<std::string> args;
    std::string usage;
    bool mentionsTemplates;
    bool listsFileFailure;   // exit status 1 is listed where the command reads or writes files
    bool listsInvalidValue;  // the window's INVALID VALUE message, where the window's value is read
};

void PrintTo(const HelpCase& c, std::ostream* out) {
    *out << c.name;
}

class CliHelpTest : public CliTest, public testing::WithParamInterface<HelpCase> {};

TEST_P(CliHelpTest, PrintsUsageAndExitStatuses) {
    const auto& c = GetParam();
    const CliResult result = Run(c.args);

    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_TRUE(result.out.starts_with("usage: " + c.usage)) << result.out;
    EXPECT_NE(result.out.find("\n  64  the command line is wrong"), std::string::npos);
    // Each find is compared with its flag, so a text that turns up where it does not belong fails
    // just like one that is missing.
    EXPECT_EQ(result.out.find("ZORVANE_TEMPLATES") != std::string::npos, c.mentionsTemplates);
    // The newline and the blanks around the 1 tie the match to the list of statuses; a 1 elsewhere
    // in the help does not count.
    EXPECT_EQ(result.out.find("\n  1   ") != std::string::npos, c.listsFileFailure);
    EXPECT_EQ(result.out.find("INVALID VALUE") != std::string::npos, c.listsInvalidValue);
}

// Every "--option TYPE" of the usage line is in the option list as it stands there.
TEST_P(CliHelpTest, UsageLineAndOptionListAgree) {
    const CliResult result = Run(GetParam().args);
    // A named copy, because the regex iterator keeps positions in the string and would dangle on a
    // temporary.
    const std::string usage = result.out.substr(0, result.out.find('\n'));
    // Takes an option after a blank or an opening bracket, then a type that starts with a letter
    // or digit. From [--bands 4|5] it gets --bands and 4|5 without the bracket, and the list must
    // then hold a line that starts with --bands 4|5. Flags such as [--json] do not match, nor does
    // [--help | --version], where a bar follows the blank; a usage line of flags alone passes
    // without a check.
    const std::regex option(R"((?:^|[ [(])(-{1,2}[a-z]+) ([A-Za-z0-9][A-Za-z0-9|.-]*))");
    for (auto match = std::sregex_iterator(usage.begin(), usage.end(), option);
         match != std::sregex_iterator(); ++match) {
        // The description follows on the same line or, after a long name, on the next.
        const std::string listed = "\n  " + match->str(1) + " " + match->str(2);
        const bool found = result.out.find(listed + " ") != std::string::npos ||
                           result.out.find(listed + "\n") != std::string::npos;
        EXPECT_TRUE(found) << listed << " in\n" << result.out;
    }
}

// The three flags go with what a command touches: combine reads a stock file, so it lists status 1
// without mentioning templates, while draw needs the templates too and is the one command to show
// the INVALID VALUE message. HelpWinsOverBadArguments puts an unknown option before -h and must
// still get the help with status 0.
INSTANTIATE_TEST_SUITE_P(
    Commands, CliHelpTest,
    testing::Values(
        HelpCase{"Program", {"--help"}, kProgram, true, true, false},
        HelpCase{"ProgramShort", {"-h"}, kProgram, true, true, false},
        HelpCase{"HelpCommand", {"help"}, kProgram, true, true, false},
        HelpCase{
            "HelpCommandOfACommand", {"help", "smd"}, "zorvane-cli smd CODE", false, false, false},
        HelpCase{"HelpOfTheHelpCommand", {"help", "--help"}, kHelp, false, false, false},
        HelpCase{"Draw", {"draw", "--help"}, kDraw, true, true, true},
        HelpCase{"HelpWinsOverBadArguments", {"draw", "--size", "-h"}, kDraw, true, true, true},
        HelpCase{"Decode", {"decode", "--help"}, kDecode, false, false, false},
        HelpCase{"Batch", {"batch", "--help"}, kBatch, true, true, false},
        HelpCase{"Table", {"table", "--help"}, "zorvane-cli table [--json]", false, false, false},
        HelpCase{"Code", {"code", "--help"}, "zorvane-cli code VALUE", false, false, false},
        HelpCase{"Smd", {"smd", "--help"}, "zorvane-cli smd CODE", false, false, false},
        HelpCase{
            "Nearest", {"nearest", "--help"}, "zorvane-cli nearest VALUE", false, false, false},
        HelpCase{
            "Combine", {"combine", "--help"}, "zorvane-cli combine TARGET", false, true, false},
        HelpCase{"Divider", {"divider", "--help"}, "zorvane-cli divider", false, false, false},
        HelpCase{"Art", {"art", "--help"}, "zorvane-cli art VALUE", false, true, false},
        HelpCase{"Labels", {"labels", "--help"}, "zorvane-cli labels", false, true, false}),
    CaseName<HelpCase>);

// Uses the fixture without a parameter, as do the tests below, so GetParam must not be called in
// them.
TEST_F(CliHelpTest, ProgramHelpListsEveryCommand) {
    const CliResult result = Run({"--help"});
    EXPECT_NE(result.out.find("\nCommands:\n"), std::string::npos) << result.out;
    for (const std::string command : {"draw", "decode", "batch", "table", "code", "smd", "nearest",
                                      "combine", "divider", "art", "labels", "help"}) {
        // The newline and the blanks tie the name to the start of a line in the list, so a command
        // that is merely mentioned in a description does not count.
        EXPECT_NE(result.out.find("\n  " + command + " "), std::string::npos) << command;
    }
}

// The help is in the program's own words, not the parser's.
TEST_F(CliHelpTest, SpeaksInTheProgramsOwnWords) {
    // decode is not in this list, since its help does contain the three dots, as the next test
    // shows.
    for (const std::string command : {"draw", "code", "smd", "table", "help"}) {
        const CliResult result = Run({command, "--help"});
        for (const std::string parser : {"Print this help message", "Positionals", "REQUIRED",
                                         "Subcommands", " TEXT ", "..."}) {
            EXPECT_EQ(result.out.find(parser), std::string::npos) << command << ": " << parser;
        }
    }
}

// One VALUE is shown as one; the colours of decode as many.
TEST_F(CliHelpTest, PositionalArgumentsShowHowManyTheyTake) {
    EXPECT_NE(Run({"code", "--help"}).out.find("\nArguments:\n  VALUE   "), std::string::npos);
    EXPECT_NE(Run({"decode", "--help"}).out.find("\nArguments:\n  COLOUR ...   "),
              std::string::npos);
}

TEST_F(CliHelpTest, SmdSaysWhatItRefuses) {
    EXPECT_NE(Run({"smd", "--help"}).out.find("form (or no form) cannot show"), std::string::npos);
}

TEST_F(CliHelpTest, Version) {
    const CliResult result = Run({"--version"});
    EXPECT_EQ(result.status, 0);
    // ZORVANE_VERSION has to be a string literal, because it is joined to its neighbours at
    // compile time.
    EXPECT_EQ(result.out, "zorvane-cli " ZORVANE_VERSION "\n");
    EXPECT_EQ(result.err, "");
}

}  // namespace
}  // namespace zorvane
