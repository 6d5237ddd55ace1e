/*
 * Checks that the figures printed by the combine and nearest commands are the exact values,
 * rounded to fifteen figures in JSON and more briefly in text. Each table case runs its command
 * with and without --json and looks for the same figure in both answers. The last test draws
 * random stocks, repeats the search in process with BestCombinations and works out each network as
 * a fraction to compare with the JSON. It pairs rows by position, so the command and the search
 * must give them in the same order.
 */
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "case_name.h"
#include "cli_test_fixture.h"
#include "combination_search.h"
#include "exact_value.h"
#include "json_document.h"
#include "rounding_oracle.h"

namespace zorvane {
namespace {

// A JSON number as the document writes it: the shortest text that reads back as its double.
[[nodiscard]] std::string Written(const QJsonValue& number) {
    // The shortest form of a double takes at most 24 characters, so the buffer cannot run out and
    // the error code is not read.
    std::array<char, 64> buffer{};
    // Without a precision argument to_chars gives the shortest text. A decimal of up to fifteen
    // figures survives the trip through a double, so this brings back the figures the document
    // holds.
    const auto end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), number.toDouble()).ptr;
    return {buffer.data(), end};
}

// One figure of an answer: a field of one of its JSON objects and the same figure in its text.
struct FigureCase {
    std::string name;
    // Left empty for commands that take their values from --series or have no need of a file.
    std::optional<std::string> stock;  // written as stock.txt when the command names it
    std::vector<std::string> args;
    // A step that starts with a digit is an index into an array, any other is a field name.
    std::vector<std::string> path;  // from the document to the field: names, or indices
    std::string json;               // the number as written
    std::string text;               // the line of the text that shows it, whole
};

void PrintTo(const FigureCase& c, std::ostream* out) {
    *out << c.name;
}

class ExactFiguresTest : public CliTest, public testing::WithParamInterface<FigureCase> {
  protected:
    [[nodiscard]] CliResult RunCase(bool json) const {
        const FigureCase& c = GetParam();
        if (c.stock) {
            // The temporary stream is closed at the end of this statement, so the file is complete
            // before the command reads it.
            std::ofstream(Work() / "stock.txt", std::ios::binary) << *c.stock;
        }
        // Copied because the parameter is const and shared by both tests of the case.
        std::vector<std::string> args = c.args;
        if (json) {
            args.emplace_back("--json");
        }
        return Run(args);
    }
};

TEST_P(ExactFiguresTest, JsonWritesTheExactValueToFifteenFigures) {
    const CliResult result = RunCase(true);
    ASSERT_EQ(result.status, 0) << result.err;
    QJsonValue field = ParseJsonObject(result.out);
    for (const std::string& step : GetParam().path) {
        // Follows results, 3, error_percent through object, array and object. The cast matters
        // because isdigit is undefined for negative char values.
        field = std::isdigit(static_cast<unsigned char>(step.front()))
                    ? field.toArray()[std::stoi(step)]
                    : field.toObject()[QString::fromStdString(step)];
    }
    ASSERT_TRUE(field.isDouble()) << result.out;
    EXPECT_EQ(Written(field), GetParam().json);
}

TEST_P(ExactFiguresTest, TextShowsTheSameFigure) {
    const CliResult result = RunCase(false);
    ASSERT_EQ(result.status, 0) << result.err;
    // The line end is part of the search, so extra text after the expected line fails.
    EXPECT_NE(result.out.find(GetParam().text + "\n"), std::string::npos) << result.out;
}

// In the combine rows, entry 0 of results has one part and entry 3 has four. For NoNoiseInAThird,
// three 1R in parallel are 1/3 ohm against a target of 0.001 ohm, an error of 99700/3 percent. For
// LastFigureOfAValue, 517 x 2200 / 2717 reduces to 103400/247 ohm. For LastFigureOfANearestError,
// 10M lies 5.3M above 4.7M, which is 5300/47 percent.
INSTANTIATE_TEST_SUITE_P(
    Answers, ExactFiguresTest,
    testing::Values(
        // Once 0 and "+0%": an error too small for twelve decimals.
        FigureCase{"InexactNetworkIsNoZero",
                   std::nullopt,
                   {"combine", "61.899", "--series", "E48", "--max", "4"},
                   {"results", "3", "error_percent"},
                   "6.32450166313275e-11",
                   "4 parts: (3M83 + 1K54 + 8R25) || 61R9 = 61R899  +0.0000000000632%  8R25 grey "
                   "red green silver brown, 61R9 blue brown white gold brown, 1K54 brown green "
                   "yellow brown brown, 3M83 orange grey orange yellow brown"},
        // Once "+0%" for an error below 0.
        FigureCase{"SignOfTheError",
                   std::nullopt,
                   {"combine", "5M600001199", "--series", "E12", "--max", "4"},
                   {"results", "3", "error_percent"},
                   "-4.99582060677521e-11",
                   "4 parts: (33K || 1K5 || 1R2) + 5M6 = 5M600001199  -0.00000000005%  1R2 brown "
                   "red gold gold, 1K5 brown green red gold, 33K orange orange orange gold, 5M6 "
                   "green blue green gold"},
        // Once 9999999999899.898 and "+1e+13%".
        FigureCase{"NoNoiseInALargeError",
                   "99.999999999999G\n100G\n",
                   {"combine", "1", "--stock", "stock.txt"},
                   {"results", "0", "error_percent"},
                   "9999999999899.9",
                   "1 part:  99G999999999999 = 99G999999999999  +10,000,000,000,000%  "
                   "99G999999999999 (no band code)"},
        // 99700/3, once 33233.33333333333 and "+3.32e+04%".
        FigureCase{"NoNoiseInAThird",
                   std::nullopt,
                   {"combine", "R001", "--series", "E24", "--max", "4"},
                   {"results", "2", "error_percent"},
                   "33233.3333333333",
                   "3 parts: 1R || 1R || 1R = R333  +33,200%  1R brown black gold gold"},
        // 103400/247 ohm, once 418.623481781376.
        FigureCase{"LastFigureOfAValue",
                   std::nullopt,
                   {"combine", "416R862", "--series", "E3", "--max", "3"},
                   {"results", "2", "ohms"},
                   "418.623481781377",
                   "3 parts: (470R + 47R) || 2K2 = 418R623  +0.423%  47R yellow violet black "
                   "gold, 470R yellow violet brown gold, 2K2 red red red gold"},
        // 5300/47 percent, once 112.765957446808 and "+112.77%".
        FigureCase{"LastFigureOfANearestError",
                   std::nullopt,
                   {"nearest", "4M7", "--series", "E3"},
                   {"above", "error_percent"},
                   "112.765957446809",
                   "E3 above   10M  +113%  brown black blue gold"},
        FigureCase{"ExactIsZero",
                   std::nullopt,
                   {"nearest", "4M7", "--series", "E3"},
                   {"nearest", "error_percent"},
                   "0",
                   "E3 nearest 4M7  +0%  yellow violet green gold"}),
    CaseName<FigureCase>);

// The exact value of a network, worked out here from its parts.
[[nodiscard]] mpq_class Resistance(const Network& network) {
    // The result is in milliohms, the unit of a part. Parts must be above zero, since a parallel
    // group divides by them.
    if (network.IsPart()) {
        return mpq_class(network.PartValue());
    }
    mpq_class total = 0;
    for (const Network& member : network.Members()) {
        // Series adds resistances; parallel adds reciprocals and inverts the sum at the end, so
        // three parts of 1000 give 3/1000 and then 1000/3. The mpq_class around the division turns
        // GMP's expression object into a number, which gives both arms one type.
        total += network.JointKind() == Joint::Series ? Resistance(member)
                                                      : mpq_class(1 / Resistance(member));
    }
    return network.JointKind() == Joint::Series ? total : mpq_class(1 / total);
}

// Every error and value `combine --json` writes, against the exact fraction rounded to fifteen
// figures: over random stocks and targets, with a fixed seed.
TEST_F(CliTest, CombineJsonFiguresAreTheExactValuesRounded) {
    std::mt19937_64 random(30);
    // Uniform in the logarithm, so each decade from 0.01 ohm to 100G is equally likely. A plain
    // uniform draw would put about nine values in ten into the top decade.
    std::uniform_real_distribution<double> logValue(std::log(10.0), std::log(1e14));
    std::uniform_int_distribution<int> distinct(1, 5);
    const auto anyValue = [&] {
        return static_cast<Milliohms>(std::llround(std::exp(logValue(random))));
    };
    int figures = 0;
    for (int round = 0; round < 12; ++round) {
        std::vector<Milliohms> parts;
        std::ostringstream stock;
        for (int i = distinct(random); i > 0; --i) {
            const Milliohms value = anyValue();
            // Values drawn at an odd i go in twice, so every stock holds at least one pair of
            // equal parts. The loop below must write the same number of copies to the file.
            parts.insert(parts.end(), static_cast<std::size_t>(1 + i % 2), value);
            for (int copy = 0; copy < 1 + i % 2; ++copy) {
                // Writes milliohms as ohms with three decimals. Adding 1000 and cutting the first
                // digit keeps leading zeros: 12045 gives 12, then 1045 cut to 045, so 12.045.
                stock << value / 1000 << '.' << std::to_string(1000 + value % 1000).substr(1)
                      << '\n';
            }
        }
        const Milliohms target = anyValue();
        // Opening the file truncates it, so no parts of the previous round remain.
        std::ofstream(Work() / "stock.txt", std::ios::binary) << stock.str();
        const std::string targetText =
            std::to_string(target / 1000) + "." + std::to_string(1000 + target % 1000).substr(1);
        const CliResult result =
            Run({"combine", targetText, "--stock", "stock.txt", "--max", "4", "--json"});
        ASSERT_EQ(result.status, 0) << result.err;
        const QJsonArray printed = ParseJsonObject(result.out)["results"].toArray();
        const std::vector<Combination> found = BestCombinations(Stock(parts), target, 4);
        // Has to hold before the loop, which uses one index for both lists.
        ASSERT_EQ(printed.size(), static_cast<qsizetype>(found.size())) << result.out;
        for (std::size_t i = 0; i < found.size(); ++i) {
            const QJsonObject row = printed[static_cast<qsizetype>(i)].toObject();
            const mpq_class exact = Resistance(found[i].network);
            // Both values are in milliohms, so the unit cancels here, while the resistance itself
            // is divided by 1000 below to match the ohms field.
            const mpq_class share = (exact - target) / target;
            EXPECT_TRUE(IsRoundedFrom(Written(row["ohms"]), exact / 1000, 15)) << result.out;
            EXPECT_TRUE(IsRoundedFrom(Written(row["error_percent"]), share * 100, 15))
                << result.out;
            figures += 2;
        }
    }
    // The loop checks nothing when a search finds nothing, so this demands more than two rows a
    // round on average over the twelve rounds.
    EXPECT_GT(figures, 50);
}

}  // namespace
}  // namespace zorvane
