// The exit status by one rule for every command: 2 for an input that cannot be read or shown,
// 64 for a wrong command line, 1 for a file that cannot be read or written. One row per rule.

#include <fstream>
#include <ostream>

#include "case_name.h"
#include "cli_test_fixture.h"

namespace zorvane {
namespace {

struct StatusCase {
    std::string name;
    std::vector<std::string> args;
    int status;
};

void PrintTo(const StatusCase& c, std::ostream* out) {
    *out << c.name;
}

class ExitStatusTest : public CliTest, public testing::WithParamInterface<StatusCase> {
  protected:
    ExitStatusTest() { std::ofstream(Work() / "list.txt") << "1K\n4K7 ohm ohm\n"; }
};

TEST_P(ExitStatusTest, FollowsTheRule) {
    const auto& c = GetParam();
    const CliResult result = Run(c.args);
    EXPECT_EQ(result.status, c.status) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(result.err.starts_with("zorvane-cli: ")) << result.err;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ExitStatusTest,
    testing::Values(
        // 2: an input the program cannot read or show.
        StatusCase{"ValueUnreadable", {"code", "4X7"}, 2},
        StatusCase{"ValueTheBandsCannotShow", {"code", "4K75", "--bands", "4"}, 2},
        StatusCase{"ColourUnknown", {"decode", "red", "red", "purple"}, 2},
        StatusCase{"ColourThatCannotStandThere", {"decode", "black", "red", "red"}, 2},
        StatusCase{"CodeUnreadable", {"smd", "97A"}, 2},
        StatusCase{"ValueNoFormShows", {"smd", "--encode", "4K993"}, 2},
        StatusCase{"LineOfAFile", {"combine", "4K7", "--stock", "list.txt"}, 2},
        StatusCase{"ValueOfAnOption", {"labels", "--from", "banana", "-o", "l.pdf"}, 2},
        // 64: the command line is wrong.
        StatusCase{"UnknownCommand", {"paint"}, 64},
        StatusCase{"UnknownOption", {"code", "4K7", "--size", "2"}, 64},
        StatusCase{"MissingArgument", {"code"}, 64},
        StatusCase{"MissingOptionValue", {"code", "4K7", "--bands"}, 64},
        StatusCase{"BandCountOutsideItsChoices", {"code", "4K7", "--bands", "2"}, 64},
        StatusCase{"PartCountOutsideItsChoices", {"combine", "4K7", "--max", "5"}, 64},
        StatusCase{"ToleranceNoColourStandsFor", {"code", "4K7", "--tolerance", "3"}, 64},
        StatusCase{"RatioOutsideItsRange", {"divider", "--ratio", "1.5"}, 64},
        StatusCase{"NotANumber", {"divider", "--ratio", "half"}, 64},
        StatusCase{"OptionsThatExcludeEachOther",
                   {"combine", "4K7", "--series", "E12", "--stock", "list.txt"},
                   64},
        StatusCase{"SixBandsWithoutCoefficient", {"code", "4K7", "--bands", "6"}, 64},
        // 1: a file that cannot be read or written.
        StatusCase{"FileThatCannotBeRead", {"combine", "4K7", "--stock", "none.txt"}, 1},
        StatusCase{"FileThatCannotBeWritten", {"art", "4K7", "-o", "missing/a.svg"}, 1}),
    CaseName<StatusCase>);

}  // namespace
}  // namespace zorvane
