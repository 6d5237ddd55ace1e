/*
 * Checks how a network of resistors is written as a formula, how its parts are listed with their
 * colour bands, and how an exact resistance is rounded to text. Each table row holds one network
 * and feeds two tests, one for the formula and one for the parts line. The formula keeps the
 * members in the order they were joined, while the parts line is sorted by value and names equal
 * parts once. Values are in milliohms, so 4'700'000 is 4K7.
 */
#include "network_texts.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"

namespace zorvane {
namespace {

[[nodiscard]] Network P(Milliohms value) {
    return Network::Part(value);
}

[[nodiscard]] Network Ser(std::vector<Network> members) {
    return Network::Joined(Joint::Series, std::move(members));
}

[[nodiscard]] Network Par(std::vector<Network> members) {
    return Network::Joined(Joint::Parallel, std::move(members));
}

// The series matters only to the parts line, where it can decide between four and five bands; the
// formula is made from the network alone.
struct NetworkTextCase {
    std::string name;
    Network network;
    std::optional<ESeries> series;  // where the parts come from; nothing: a stock list
    std::string text;
    std::string parts;
};

void PrintTo(const NetworkTextCase& c, std::ostream* out) {
    *out << c.name;
}

class NetworkTextsTest : public testing::TestWithParam<NetworkTextCase> {};

TEST_P(NetworkTextsTest, WritesTheNetwork) {
    EXPECT_EQ(NetworkText(GetParam().network), GetParam().text);
}

TEST_P(NetworkTextsTest, ListsEachValueOnceWithItsBands) {
    EXPECT_EQ(NetworkPartsLine(GetParam().network, GetParam().series), GetParam().parts);
}

// The same 1K5 is 15 × 100 in four bands for E24 and 150 × 10 in five for E96. Without a series
// the figures decide: 4K99 needs three, and 4K991 has four, which no code holds. 100G takes five
// bands because 100 × 10^9 ends in white, the highest multiplier, while two figures would need 10
// × 10^10.
INSTANTIATE_TEST_SUITE_P(
    Networks, NetworkTextsTest,
    testing::Values(
        NetworkTextCase{"OnePart", P(4'700'000), ESeries::E24, "4K7", "4K7 yellow violet red gold"},
        NetworkTextCase{"EqualPartsOnce", Par({P(10'000'000), P(10'000'000)}), ESeries::E12,
                        "10K || 10K", "10K brown black orange gold"},
        NetworkTextCase{"InnerJointBracketedSmallestPartFirst",
                        Ser({Par({P(10'000'000), P(10'000'000)}), P(1'000'000)}), std::nullopt,
                        "(10K || 10K) + 1K",
                        "1K brown black red gold, 10K brown black orange gold"},
        // Parts of a 1% series are shown as 1% parts, whatever their figures.
        NetworkTextCase{"PartOfE96InFiveBands", P(1'500'000), ESeries::E96, "1K5",
                        "1K5 brown green black brown brown"},
        NetworkTextCase{"PartOfE24InFourBands", P(1'500'000), ESeries::E24, "1K5",
                        "1K5 brown green red gold"},
        NetworkTextCase{"StockPartAsCodeChooses", P(1'500'000), std::nullopt, "1K5",
                        "1K5 brown green red gold"},
        NetworkTextCase{"StockPartOfThreeFiguresInFiveBands", P(4'990'000), std::nullopt, "4K99",
                        "4K99 yellow white white brown brown"},
        NetworkTextCase{"StockPartAboveWhatFourBandsShow", P(100'000'000'000'000), std::nullopt,
                        "100G", "100G brown black black white brown"},
        NetworkTextCase{"NoBandCode", P(4'991'000), std::nullopt, "4K991", "4K991 (no band code)"},
        NetworkTextCase{"BelowOneOhm", Ser({P(470), P(100)}), std::nullopt, "R47 + R1",
                        "R1 brown black silver gold, R47 yellow violet silver gold"}),
    CaseName<NetworkTextCase>);

TEST(NetworkPartsTest, GivesEachValueWithItsBandsOrNone) {
    const auto parts = NetworkParts(Ser({P(4'991'000), P(1'000'000), P(1'000'000)}), std::nullopt);
    // Stops the test here on a wrong count, since the lines below index both entries.
    ASSERT_EQ(parts.size(), 2U);
    EXPECT_EQ(parts[0].value, 1'000'000);
    // The outer parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ(parts[0].bands, (std::vector<IecColour>{IecColour::Brown, IecColour::Black,
                                                      IecColour::Red, IecColour::Gold}));
    // A value without a band code keeps its place in the list, with empty bands.
    EXPECT_EQ(parts[1].value, 4'991'000);
    EXPECT_EQ(parts[1].bands, std::nullopt);
}

TEST(ResistanceTextTest, RoundsTheExactValueToTheNearestMilliohm) {
    // 10'000'000 / 11 is 909'090.909... milliohms, which rounds to 909'091.
    EXPECT_EQ(ResistanceText(mpq_class(10'000'000, 11)), "909R091");
    EXPECT_EQ(ResistanceText(mpq_class(23'499'999, 5)), "4K7");
    // Half a milliohm rounds up; a hair below it, down.
    EXPECT_EQ(ResistanceText(mpq_class(9'400'001, 2)), "4K700001");
    // This is 4'700'000.4999999999995 milliohms. A double near that size has steps of about 1e-9,
    // so it would hold exactly one half and round up to 4K700001. The numerator is given as a
    // string because it exceeds a signed 64-bit integer.
    EXPECT_EQ(
        ResistanceText(mpq_class(mpz_class("9400000999999999999"), mpz_class("2000000000000"))),
        "4K7");
}

}  // namespace
}  // namespace zorvane
