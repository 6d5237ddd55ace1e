/*
 * Runs ParallelResultText on lists of entry texts and compares the text it returns for their
 * parallel resistance. Each case is one value of a parameterised suite, so a failure in one does
 * not stop the others.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_name.h"
#include "parallel_result.h"

namespace zorvane {
namespace {

struct ParallelCase {
    std::string name;
    std::vector<std::string> entries;
    // An empty string is the expected result when no entry can be read.
    std::string rx;
};

class ParallelResultTest : public testing::TestWithParam<ParallelCase> {};

TEST_P(ParallelResultTest, GivesRxOfTheReadableEntries) {
    EXPECT_EQ(ParallelResultText(GetParam().entries), GetParam().rx);
}

// For 4K7 and 10K the value is 4700 * 10000 / 14700 = 3197.3, which is 3K2 to three figures. Three
// of R01 give 0.00333 ohms, shown as R003 because the result stops at milliohms. A readable 0R
// makes the result 0R, whereas an unreadable entry is left out as if its box were empty.
INSTANTIATE_TEST_SUITE_P(
    Entries, ParallelResultTest,
    testing::Values(ParallelCase{"OneBox", {"4K7", "", ""}, "4K7"},
                    ParallelCase{"OneBoxInTheMiddle", {"", "10K", ""}, "10K"},
                    ParallelCase{"TwoEqual", {"10K", "10K", ""}, "5K"},
                    ParallelCase{"TwoRoundedToThreeFigures", {"4K7", "", "10K"}, "3K2"},
                    ParallelCase{"ThreeEqual", {"1K", "1K", "1K"}, "333R"},
                    ParallelCase{"ThreeDifferent", {"3K3", "4K7", "10K"}, "1K62"},
                    ParallelCase{"PlainNumbers", {"47", "47", ""}, "23R5"},
                    ParallelCase{"RoundsUpIntoTheNextDecade", {"1001", "1000M", ""}, "1K"},
                    ParallelCase{"FewOhms", {"4R7", "10R", ""}, "3R2"},
                    ParallelCase{"BelowAnOhm", {"R1", "R1", "R1"}, "R033"},
                    ParallelCase{"NeverFinerThanAMilliohm", {"R01", "R01", "R01"}, "R003"},
                    ParallelCase{"Gigaohms", {"300000M", "600000M", ""}, "200G"},
                    ParallelCase{"LargestValue", {"", "999G", ""}, "999G"},
                    ParallelCase{"ZeroOhmShortsTheRest", {"10K", "0R", "4K7"}, "0R"},
                    ParallelCase{"UnreadableIgnored", {"4K7", "KK", "R"}, "4K7"},
                    ParallelCase{"TwoPointLettersIgnored", {"4K7M", "10K", ""}, "10K"},
                    ParallelCase{"BeyondTheCodesIgnored", {"9999999M", "2K2", ""}, "2K2"},
                    ParallelCase{"FinerThanMilliohmsIgnored", {"R0001", "", "10K"}, "10K"},
                    ParallelCase{"NoneReadable", {"K", "M", "RR"}, ""},
                    ParallelCase{"AllEmpty", {"", "", ""}, ""}),
    CaseName<ParallelCase>);

}  // namespace
}  // namespace zorvane
