#include "cli_test_fixture.h"

namespace zorvane {
namespace {

class TableCommandTest : public CliTest {};

// The resistor colour code; multipliers as powers of ten.
TEST_F(TableCommandTest, PrintsTheColourCodeAligned) {
    const CliResult result = Run({"table"});

    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out,
              "Colour  Digit  Multiplier  Tolerance\n"
              "Black   0      x10^0       -\n"
              "Brown   1      x10^1       1%\n"
              "Red     2      x10^2       2%\n"
              "Orange  3      x10^3       -\n"
              "Yellow  4      x10^4       -\n"
              "Green   5      x10^5       0.5%\n"
              "Blue    6      x10^6       0.25%\n"
              "Violet  7      x10^7       0.1%\n"
              "Grey    8      x10^8       0.05%\n"
              "White   9      x10^9       -\n"
              "Silver  -      x10^-2      10%\n"
              "Gold    -      x10^-1      5%\n");
}

}  // namespace
}  // namespace zorvane
