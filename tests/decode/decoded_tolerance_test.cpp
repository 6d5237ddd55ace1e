/*
 * Compares the text DecodedToleranceText gives for a colour index with the exact string expected,
 * one case per colour: the indices 0 to 9, then silver and gold. A changed entry fails under its
 * colour's name.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "colour_types.h"
#include "decode_test_support.h"
#include "decoded_tolerance.h"

namespace zorvane {
namespace {

struct ToleranceCase {
    std::string name;
    int index;
    std::string text;
};

// gtest finds this overload through the argument's namespace and prints the case name on failure
// instead of the struct's bytes.
void PrintTo(const ToleranceCase& c, std::ostream* out) {
    *out << c.name;
}

class DecodedTolerance : public testing::TestWithParam<ToleranceCase> {};

TEST_P(DecodedTolerance, Text) {
    EXPECT_EQ(DecodedToleranceText(GetParam().index), GetParam().text);
}

// Colours of the standard table show its tolerance; the four without one show their index.
INSTANTIATE_TEST_SUITE_P(
    AllColours, DecodedTolerance,
    testing::Values(ToleranceCase{"Black", 0, "0%"}, ToleranceCase{"Brown", 1, "1%"},
                    ToleranceCase{"Red", 2, "2%"}, ToleranceCase{"Orange", 3, "3%"},
                    ToleranceCase{"Yellow", 4, "4%"}, ToleranceCase{"Green", 5, "0.5%"},
                    ToleranceCase{"Blue", 6, "0.25%"}, ToleranceCase{"Violet", 7, "0.1%"},
                    ToleranceCase{"Grey", 8, "0.05%"}, ToleranceCase{"White", 9, "9%"},
                    ToleranceCase{"Silver", kSilver, "10%"}, ToleranceCase{"Gold", kGold, "5%"}),
    test::ParamName{});

}  // namespace
}  // namespace zorvane
