#include "combination_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "combination_search.h"
#include "figure_texts.h"
#include "resistance_reading.h"
#include "rounding_oracle.h"

namespace zorvane {
namespace {

// The network's resistance in milliohms, worked out here from its parts: a sum in series, the
// inverse of the summed conductances side by side.
[[nodiscard]] mpq_class Resistance(const Network& network) {
    if (network.IsPart()) {
        return mpq_class(network.PartValue());
    }
    mpq_class total = 0;
    for (const Network& member : network.Members()) {
        total += network.JointKind() == Joint::Series ? Resistance(member)
                                                      : mpq_class(1 / Resistance(member));
    }
    return network.JointKind() == Joint::Series ? total : mpq_class(1 / total);
}

// Parts anywhere from 10 milliohm to 100 gigaohm, some held twice, so networks come within a
// hair of targets and errors span from parts in 10^20 to millions of percent.
[[nodiscard]] Stock RandomStock(std::mt19937_64& random) {
    std::uniform_int_distribution<int> distinct(1, 5);
    std::uniform_real_distribution<double> logValue(std::log(10.0), std::log(1e14));
    std::vector<Milliohms> parts;
    for (int i = distinct(random); i > 0; --i) {
        const auto value = static_cast<Milliohms>(std::llround(std::exp(logValue(random))));
        parts.insert(parts.end(), static_cast<std::size_t>(1 + i % 2), value);
    }
    return Stock(parts);
}

// "2 parts: 10K || 10K = 5K  +0.2%  ...": the value after " = " and the error after it.
struct PrintedFigures {
    std::string value;
    std::string error;
};

[[nodiscard]] PrintedFigures FiguresOf(const std::string& line) {
    const std::size_t value = line.find(" = ") + 3;
    const std::size_t error = line.find("  ", value) + 2;
    return {line.substr(value, line.find("  ", value) - value),
            line.substr(error, line.find("  ", error) - error)};
}

// The value and error of every line, printed by `combine` and shown by the Combinations page,
// against the exact fraction rounded: over random stocks and targets, with a fixed seed.
TEST(CombinationLineTest, PrintsFiguresRoundedFromTheExactValues) {
    std::mt19937_64 random(30);
    std::uniform_real_distribution<double> logTarget(std::log(10.0), std::log(1e14));
    int lines = 0;
    for (int round = 0; round < 150; ++round) {
        const Stock stock = RandomStock(random);
        const auto target = static_cast<Milliohms>(std::llround(std::exp(logTarget(random))));
        for (const Combination& found : BestCombinations(stock, target, 4)) {
            const std::string line = CombinationLine(found, std::nullopt);
            const PrintedFigures printed = FiguresOf(line);
            const mpq_class exact = Resistance(found.network);
            const mpq_class share = (exact - target) / target;
            EXPECT_TRUE(IsRoundedFrom(printed.error, share * 100, kErrorFigures)) << line;
            EXPECT_EQ(printed.error == "+0%", share == 0) << line;
            const auto milliohms = ReadResistance(printed.value);
            ASSERT_TRUE(milliohms && milliohms->exact) << line;
            const mpq_class distance = abs(mpq_class(*milliohms->exact) - exact);
            EXPECT_TRUE(distance < mpq_class(1, 2) ||
                        (distance == mpq_class(1, 2) && *milliohms->exact > exact))
                << line;
            ++lines;
        }
    }
    EXPECT_GT(lines, 300);
}

}  // namespace
}  // namespace zorvane
