/*
 * Checks, byte for byte, what a progress bar writes to a stream as files are counted off. Each
 * case builds a bar for two files, advances it, may show a last step and then destroys it. Only
 * after that is the collected text compared, and a disabled bar must have left it empty.
 */
#include "progress_bar.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "case_name.h"

namespace zorvane {
namespace {

struct BarCase {
    std::string name;
    bool enabled;
    int advances;
    std::string lastStep;  // empty: none shown
    std::string expected;
};

void PrintTo(const BarCase& c, std::ostream* out) {
    *out << c.name;
}

class ProgressBarTest : public testing::TestWithParam<BarCase> {};

TEST_P(ProgressBarTest, DrawsEachFileThenTheLastStep) {
    const BarCase& c = GetParam();
    std::ostringstream out;
    {
        // The inner scope destroys the bar before the text is read: StoppedEarly expects a line
        // end although only Advance was called.
        ProgressBar bar(out, 2, c.enabled);
        for (int i = 0; i < c.advances; ++i) {
            bar.Advance();
        }
        if (!c.lastStep.empty()) {
            bar.ShowLastStep(c.lastStep);
        }
    }
    EXPECT_EQ(out.str(), c.expected);
}

const std::string kEmpty = "\r[" + std::string(40, ' ') + "] ";
const std::string kHalf = "\r[" + std::string(20, '#') + std::string(20, ' ') + "] ";
const std::string kFull = "\r[" + std::string(40, '#') + "] ";

INSTANTIATE_TEST_SUITE_P(
    Bars, ProgressBarTest,
    testing::Values(BarCase{"FlushAfterEveryFile", true, 2, "flushing to disk",
                            kEmpty + "0/2" + kHalf + "1/2" + kFull + "2/2" + kFull +
                                "2/2 flushing to disk\n"},
                    BarCase{"StoppedEarly", true, 1, "", kEmpty + "0/2" + kHalf + "1/2\n"},
                    BarCase{"DisabledWritesNothing", false, 2, "flushing to disk", ""}),
    CaseName<BarCase>);

}  // namespace
}  // namespace zorvane
