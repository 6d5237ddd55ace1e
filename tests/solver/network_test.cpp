/*
 * Checks how a Network prints, what it is worth and when two are equal. Short helpers build nested
 * networks, a table pairs each with its expected text, resistance, exactness and part statistics,
 * and one parameterised test runs every row. Two further tests cover equality whatever the joining
 * order, and exactness on small numbers that can be worked out by hand.
 */
#include "network.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_name.h"

namespace zorvane {
namespace {

// Formatter handed to Text, so the expected strings show bare milliohms and do not depend on any
// unit formatting.
[[nodiscard]] std::string Plain(Milliohms value) {
    return std::to_string(value);
}

[[nodiscard]] Network P(Milliohms value) {
    return Network::Part(value);
}

[[nodiscard]] Network Ser(std::vector<Network> members) {
    return Network::Joined(Joint::Series, std::move(members));
}

[[nodiscard]] Network Par(std::vector<Network> members) {
    return Network::Joined(Joint::Parallel, std::move(members));
}

// One network with all that is expected of it. Where the resistance is not whole, `exactly` holds
// a nearby whole number that must be refused, such as 667 for 2000 / 3.
struct NetworkCase {
    const char* name;
    Network network;
    std::string text;
    double resistance;
    Milliohms exactly;  // a value the network is, or is not, exactly
    bool isExactly;
    int distinct;
    Milliohms largest;
};

// Many rows join their members out of printing order: Text puts joints before single parts and
// larger parts first, and merges a joint into a parent of the same kind. In nested_three_deep,
// 6000 || 3000 is 2000, plus 5000 is 7000, and beside another 7000 that makes 3500.
const std::vector<NetworkCase> kNetworks = {
    {"one_part", P(4700), "4700", 4700, 4700, true, 1, 4700},
    {"series_larger_first", Ser({P(1000), P(4700)}), "4700 + 1000", 5700, 5700, true, 2, 4700},
    {"parallel_of_equals", Par({P(10000), P(10000)}), "10000 || 10000", 5000, 5000, true, 1, 10000},
    {"parallel_not_whole", Par({P(1000), P(2000)}), "2000 || 1000", 2000.0 / 3, 667, false, 2,
     2000},
    {"joint_first_in_series", Ser({P(1000), Par({P(10000), P(10000)})}), "(10000 || 10000) + 1000",
     6000, 6000, true, 2, 10000},
    {"series_inside_parallel", Par({P(3000), Ser({P(1000), P(2000)})}), "(2000 + 1000) || 3000",
     1500, 1500, true, 3, 3000},
    {"nested_three_deep", Par({P(7000), Ser({P(5000), Par({P(6000), P(3000)})})}),
     "((6000 || 3000) + 5000) || 7000", 3500, 3500, true, 4, 7000},
    {"flattened_series", Ser({P(1000), Ser({P(2000), P(3000)}), P(500)}),
     "3000 + 2000 + 1000 + 500", 6500, 6500, true, 4, 3000},
    {"flattened_parallel", Par({Par({P(4000), P(4000)}), Par({P(4000), P(4000)})}),
     "4000 || 4000 || 4000 || 4000", 1000, 1000, true, 1, 4000},
    {"series_joints_before_parallel", Ser({Par({P(3000), P(6000)}), P(1)}), "(6000 || 3000) + 1",
     2001, 2001, true, 3, 6000},
    {"two_pairs_ordered", Par({Ser({P(1000), P(1000)}), Ser({P(3000), P(1000)})}),
     "(3000 + 1000) || (1000 + 1000)", 4000.0 * 2000 / 6000, 1333, false, 2, 3000},
    // Near-prime ten-digit values in parallel: the fraction outgrows 128 bits, which must end
    // in "not exact" rather than in a wrapped product.
    {"large_coprime_parallel", Par({P(9999999967), P(9999999943), P(9999999929), P(9999999881)}),
     "9999999967 || 9999999943 || 9999999929 || 9999999881", 2499999982.5, 2499999982, false, 4,
     9999999967},
    // Four 10 megohm parts: products of 10^40 on the way, yet exactly 2.5 megohm in lowest terms.
    {"exact_four_largest_parallel",
     Par({P(10000000000), P(10000000000), P(10000000000), P(10000000000)}),
     "10000000000 || 10000000000 || 10000000000 || 10000000000", 2500000000, 2500000000, true, 1,
     10000000000},
    {"exact_large_parallel", Par({P(10000000000), P(10000000000), P(10000000000)}),
     "10000000000 || 10000000000 || 10000000000", 10000000000.0 / 3, 3333333333, false, 1,
     10000000000},
};

class NetworkTable : public testing::TestWithParam<NetworkCase> {};

TEST_P(NetworkTable, TextValueAndParts) {
    const NetworkCase& c = GetParam();
    EXPECT_EQ(c.network.Text(Plain), c.text);
    // The tolerance is relative, so it suits small and large values alike: 4700 may be off by
    // 4.7e-9.
    EXPECT_NEAR(c.network.Resistance(), c.resistance, 1e-12 * c.resistance);
    EXPECT_EQ(c.network.IsExactly(c.exactly), c.isExactly);
    EXPECT_EQ(c.network.DistinctValues(), c.distinct);
    EXPECT_EQ(c.network.LargestPart(), c.largest);
}

INSTANTIATE_TEST_SUITE_P(Networks, NetworkTable, testing::ValuesIn(kNetworks),
                         CaseName<NetworkCase>);

TEST(Network, JoinOrderDoesNotMatter) {
    EXPECT_EQ(Ser({P(1000), Par({P(2000), P(3000)})}), Ser({Par({P(3000), P(2000)}), P(1000)}));
    // Nested series joints merge, so 1 + (2 + 3) and (3 + 1) + 2 are the same three parts in
    // series.
    EXPECT_EQ(Ser({P(1), Ser({P(2), P(3)})}), Ser({Ser({P(3), P(1)}), P(2)}));
    EXPECT_NE(Ser({P(1000), P(2000)}), Par({P(1000), P(2000)}));
    // The same three parts grouped differently are another network: 1 || 2 in series with 3 is not
    // 1 || 3 in series with 2.
    EXPECT_NE(Ser({Par({P(1), P(2)}), P(3)}), Ser({Par({P(1), P(3)}), P(2)}));
}

TEST(Network, ExactnessOfAWholeParallelValue) {
    // 6 || 3 = 2 exactly; 7 || 3 = 2.1.
    EXPECT_TRUE(Par({P(6), P(3)}).IsExactly(2));
    // 21 / 10 would become 2 if the division dropped its remainder.
    EXPECT_FALSE(Par({P(7), P(3)}).IsExactly(2));
    EXPECT_FALSE(Par({P(6), P(3)}).IsExactly(3));
}

}  // namespace
}  // namespace zorvane
