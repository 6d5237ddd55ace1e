/*
 * Checks the combine command, which looks for networks of a few resistors that come close to a
 * target value. Its output holds the nearest network for one part, for two parts and so on, until
 * a network is exact, the largest count allowed is reached or the stock is used up. The parts come
 * from a standard series or from a stock list that CombineTest writes before it starts the
 * program. Three tables of cases cover the printed lines, the JSON and the refusals; one more test
 * is about an exact value that rounding could spoil.
 */
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>

#include "case_name.h"
#include "cli_test_fixture.h"
#include "json_document.h"

namespace zorvane {
namespace {

// A test whose parts may come from a stock list written into the working folder as "stock.txt".
class CombineTest : public CliTest {
  protected:
    // Writes the stock list, when there is one, and then runs the program. The arguments are not
    // touched, so a case that wants the list read must name stock.txt itself.
    [[nodiscard]] CliResult RunWithStock(const std::optional<std::string>& stock,
                                         const std::vector<std::string>& args) const {
        if (stock) {
            // The stream is a temporary and closes at the end of this statement, so the list is
            // complete before the program starts. Binary mode keeps the line ends as the case
            // gives them.
            std::ofstream(Work() / "stock.txt", std::ios::binary) << *stock;
        }
        return Run(args);
    }
};

struct CombineCase {
    std::string name;
    std::optional<std::string> stock;  // the stock list, when args name "stock.txt"
    std::vector<std::string> args;
    std::string out;
};

// Lets GoogleTest name the case in its messages, as the overloads for the other case types do.
void PrintTo(const CombineCase& c, std::ostream* out) {
    *out << c.name;
}

class CombineTextTest : public CombineTest, public testing::WithParamInterface<CombineCase> {};

TEST_P(CombineTextTest, PrintsOneLinePerCount) {
    const auto& c = GetParam();
    const CliResult result = RunWithStock(c.stock, c.args);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // Compared as a whole, so a line too many after an exact hit fails as well as a missing one.
    EXPECT_EQ(result.out, c.out);
}

// The percentage is the network's distance from the target: for 6K, 10K gives (10000 - 6000) /
// 6000 = +66.7%, two of them in parallel 5K and -16.7%, and 1K in series with that pair exactly
// 6K. A count is listed even if it does worse than a smaller one: with one 10K and one 1K for 2K,
// the parallel pair of 909R091 misses by 54.5% and the single 1K by 50%. The colours name each
// different value once, smallest first.
INSTANTIATE_TEST_SUITE_P(
    Targets, CombineTextTest,
    testing::Values(CombineCase{"ExactSingleStopsTheListing",
                                std::nullopt,
                                {"combine", "4K7"},
                                "1 part:  4K7 = 4K7  +0%  4K7 yellow violet red gold\n"},
                    CombineCase{"EqualPartsInParallel",
                                std::nullopt,
                                {"combine", "5k", "--series", "e12", "--max", "4"},
                                "1 part:  4K7 = 4K7  -6%  4K7 yellow violet red gold\n"
                                "2 parts: 10K || 10K = 5K  +0%  10K brown black orange gold\n"},
                    CombineCase{"ThreeFiguresInFiveBands",
                                std::nullopt,
                                {"combine", "4.99 kΩ", "--series", "E96"},
                                "1 part:  4K99 = 4K99  +0%  4K99 yellow white white brown brown\n"},
                    CombineCase{"StockBracketsTheInnerJoint",
                                "# the drawer\n10K\n10K  # a second one\n\n1K\n",
                                {"combine", "6K", "--stock", "stock.txt"},
                                "1 part:  10K = 10K  +66.7%  10K brown black orange gold\n"
                                "2 parts: 10K || 10K = 5K  -16.7%  10K brown black orange gold\n"
                                "3 parts: (10K || 10K) + 1K = 6K  +0%  1K brown black red gold, "
                                "10K brown black orange gold\n"},
                    CombineCase{"ValueListedTwiceIsTwoParts",
                                "10K\n1K\n1K\n",
                                {"combine", "2K", "--stock", "stock.txt"},
                                "1 part:  1K = 1K  -50%  1K brown black red gold\n"
                                "2 parts: 1K + 1K = 2K  +0%  1K brown black red gold\n"},
                    CombineCase{"ValueListedOnceIsOnePart",
                                "10K\n1K\n",
                                {"combine", "2K", "--stock", "stock.txt", "--max", "2"},
                                "1 part:  1K = 1K  -50%  1K brown black red gold\n"
                                "2 parts: 10K || 1K = 909R091  -54.5%  1K brown black red gold, "
                                "10K brown black orange gold\n"},
                    CombineCase{"MaxOneGivesOneLine",
                                std::nullopt,
                                {"combine", "5K", "--series", "E12", "--max", "1"},
                                "1 part:  4K7 = 4K7  -6%  4K7 yellow violet red gold\n"},
                    // Parts of a 1% series are 1% parts, shown in 5 bands.
                    CombineCase{"PartOfE96InFiveBands",
                                std::nullopt,
                                {"combine", "1K5", "--series", "E96"},
                                "1 part:  1K5 = 1K5  +0%  1K5 brown green black brown brown\n"},
                    CombineCase{"StockPartAboveFourBandsInFive",
                                "100G\n",
                                {"combine", "100G", "--stock", "stock.txt"},
                                "1 part:  100G = 100G  +0%  100G brown black black white brown\n"},
                    CombineCase{"ValueWithoutBandCode",
                                "4K991\n",
                                {"combine", "4K991", "--stock", "stock.txt"},
                                "1 part:  4K991 = 4K991  +0%  4K991 (no band code)\n"}),
    CaseName<CombineCase>);

// One entry of `values`, which holds a resistance once however many parts of the network have it.
struct PartValue {
    std::string value;
    double ohms;
    std::optional<std::string> bands;  // nothing: null
};

// One entry of `results`. The count in parts can be larger than the length of values: 10K || 10K
// has two parts and one value.
struct Result {
    int parts;
    std::string network;
    double ohms;
    std::string value;
    double errorPercent;
    std::vector<PartValue> values;
};

struct CombineJsonCase {
    std::string name;
    std::string stock;
    std::vector<std::string> args;  // after "combine", before "--json"
    double targetOhms;
    std::string targetValue;
    std::vector<Result> results;
};

void PrintTo(const CombineJsonCase& c, std::ostream* out) {
    *out << c.name;
}

class CombineJsonTest : public CombineTest, public testing::WithParamInterface<CombineJsonCase> {};

// Compares the key list at each of the three levels as well as the fields, so a field that is
// added or renamed fails here even if no value check reads it.
TEST_P(CombineJsonTest, GivesEveryField) {
    const auto& c = GetParam();
    std::vector<std::string> args{"combine"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    // The JSON cases all use a stock, so their own arguments hold the target and, in some, --max.
    args.insert(args.end(), {"--stock", "stock.txt", "--json"});

    const CliResult result = RunWithStock(c.stock, args);

    ASSERT_EQ(result.status, 0) << result.err;
    const QJsonObject json = ParseJsonObject(result.out);
    // keys() comes back sorted, which is why the expected names are in alphabetical order here and
    // below.
    EXPECT_EQ(json.keys(), (QStringList{"ohms", "results", "value"}));
    EXPECT_EQ(json["ohms"].toDouble(-1), c.targetOhms);
    EXPECT_EQ(json["value"].toString().toStdString(), c.targetValue);
    const QJsonArray results = json["results"].toArray();
    // Has to stop the test on a mismatch, because the loop takes the expected count to index both
    // lists. The output is shown to tell which networks were found.
    ASSERT_EQ(results.size(), static_cast<qsizetype>(c.results.size())) << result.out;
    for (std::size_t i = 0; i < c.results.size(); ++i) {
        const Result& expected = c.results[i];
        const QJsonObject got = results[static_cast<qsizetype>(i)].toObject();
        EXPECT_EQ(got.keys(),
                  (QStringList{"error_percent", "network", "ohms", "parts", "value", "values"}));
        EXPECT_TRUE(got["parts"].isDouble());
        EXPECT_EQ(got["parts"].toInt(-1), expected.parts);
        EXPECT_EQ(got["network"].toString().toStdString(), expected.network);
        EXPECT_TRUE(got["ohms"].isDouble());
        // Equality works on doubles here, since the digits printed and the literal in the case are
        // both read to the nearest double.
        EXPECT_EQ(got["ohms"].toDouble(-1), expected.ohms);
        EXPECT_EQ(got["value"].toString().toStdString(), expected.value);
        EXPECT_TRUE(got["error_percent"].isDouble());
        // -1 could be a true error, so the fallback lies out of reach: a network above 0 ohm
        // cannot be more than 100% below the target.
        EXPECT_EQ(got["error_percent"].toDouble(-1000), expected.errorPercent);
        const QJsonArray values = got["values"].toArray();
        ASSERT_EQ(values.size(), static_cast<qsizetype>(expected.values.size()));
        for (std::size_t j = 0; j < expected.values.size(); ++j) {
            const PartValue& part = expected.values[j];
            const QJsonObject value = values[static_cast<qsizetype>(j)].toObject();
            EXPECT_EQ(value.keys(), (QStringList{"bands", "ohms", "value"}));
            EXPECT_EQ(value["value"].toString().toStdString(), part.value);
            EXPECT_EQ(value["ohms"].toDouble(-1), part.ohms);
            // A value with four figures, such as 4K991, has no band code; the key must still be
            // there with null, and there are no colours to join.
            if (!part.bands) {
                EXPECT_TRUE(value["bands"].isNull());
                continue;
            }
            QStringList bands;
            for (const auto& band : value["bands"].toArray()) {
                bands.append(band.toString());
            }
            EXPECT_EQ(bands.join(' ').toStdString(), *part.bands);
        }
    }
}

// Shared by the cases below in which a 10K part occurs; brown black orange is 10 times 1000.
const PartValue k10K{"10K", 10000, "brown black orange gold"};

// The errors follow from the rows: 4K99 || 4K99 is 2495 ohm and hits 2K495 exactly, after the
// single part at twice the target has missed by 100%; 4991 against 5000 is -9 / 5000 = -0.18%; and
// 10K || 1K is 10000000 / 11000 = 909.0909 ohm, 0.01% above 909. Where a network has two values
// the smaller comes first, although its text names 10K before 1K.
INSTANTIATE_TEST_SUITE_P(
    Stocks, CombineJsonTest,
    testing::Values(
        // Errors to fifteen figures: 66.6666666666667, not the double's 66.66666666666667.
        CombineJsonCase{"SeriesOfParallelPair",
                        "10K\n10K\n1K\n",
                        {"6K"},
                        6000,
                        "6K",
                        {{1, "10K", 10000, "10K", 66.6666666666667, {k10K}},
                         {2, "10K || 10K", 5000, "5K", -16.6666666666667, {k10K}},
                         {3,
                          "(10K || 10K) + 1K",
                          6000,
                          "6K",
                          0,
                          {{"1K", 1000, "brown black red gold"}, k10K}}}},
        CombineJsonCase{
            "FiveBandsNearestFirst",
            "4K99\n4K99\n4K991\n",
            {"2.495k", "--max", "4"},
            2495,
            "2K495",
            {{1, "4K99", 4990, "4K99", 100, {{"4K99", 4990, "yellow white white brown brown"}}},
             {2,
              "4K99 || 4K99",
              2495,
              "2K495",
              0,
              {{"4K99", 4990, "yellow white white brown brown"}}}}},
        CombineJsonCase{"FourDigitPart",
                        "4K991\n",
                        {"5K"},
                        5000,
                        "5K",
                        {{1, "4K991", 4991, "4K991", -0.18, {{"4K991", 4991, std::nullopt}}}}},
        // A parallel pair's value is no exact decimal: 15 figures in ohms, the letter notation
        // to the milliohm, the error to 15 figures of a percent.
        CombineJsonCase{
            "ParallelValueToFifteenFigures",
            "10K\n1K\n",
            {"909R", "--max", "2"},
            909,
            "909R",
            {{1, "1K", 1000, "1K", 10.01100110011, {{"1K", 1000, "brown black red gold"}}},
             {2,
              "10K || 1K",
              909.090909090909,
              "909R091",
              0.01000100010001,
              {{"1K", 1000, "brown black red gold"}, k10K}}}}),
    CaseName<CombineJsonCase>);

// 5R988 || 2R994 is 1R996 exactly: its value is the target's own and its error is 0, not the
// rounding of doubles worked out joint by joint.
TEST_F(CombineTest, ExactNetworkCarriesItsExactValue) {
    // The first resistor is twice the second, so the pair in parallel is 5.988 / 3 = 1.996 ohm
    // with nothing left over.
    const CliResult result =
        RunWithStock("5R988\n2R994\n", {"combine", "1R996", "--stock", "stock.txt", "--json"});
    ASSERT_EQ(result.status, 0) << result.err;
    const QJsonArray results = ParseJsonObject(result.out)["results"].toArray();
    // The best single part comes first and the exact pair second, so the index below relies on
    // this count.
    ASSERT_EQ(results.size(), 2);
    const QJsonObject exact = results[1].toObject();
    EXPECT_EQ(exact["network"].toString().toStdString(), "5R988 || 2R994");
    EXPECT_EQ(exact["ohms"].toDouble(-1), 1.996);
    EXPECT_EQ(exact["error_percent"].toDouble(-1), 0.0);
}

// A request that combine turns down, with the stock list, if any, that it needs to get as far as
// the refusal.
struct RefusalCase {
    std::string name;
    // Empty also where the arguments name a stock file that must not exist, as in MissingStock.
    std::optional<std::string> stock;
    std::vector<std::string> args;
    int status;
    std::string err;
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.name;
}

class CombineRefusalTest : public CombineTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(CombineRefusalTest, RefusesWithOneSentence) {
    const auto& c = GetParam();
    const CliResult result = RunWithStock(c.stock, c.args);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, c.err);
}

const std::string kCombineUsage =
    "usage: zorvane-cli combine TARGET [--series E3|E6|E12|E24|E48|E96|E192 | --stock FILE] "
    "[--max 1|2|3|4] [--json]\n";

INSTANTIATE_TEST_SUITE_P(
    Requests, CombineRefusalTest,
    testing::Values(
        RefusalCase{"ZeroTarget",
                    std::nullopt,
                    {"combine", "0R"},
                    2,
                    "zorvane-cli: The target must be above 0 ohm.\n"},
        RefusalCase{"NegativeTarget",
                    std::nullopt,
                    {"combine", "--", "-4K7"},
                    2,
                    "zorvane-cli: \"-4K7\" is no resistance; write it as 4K7, R47, 4.7k or 4700 "
                    "ohm.\n"},
        RefusalCase{"UnreadableTarget",
                    std::nullopt,
                    {"combine", "4X7"},
                    2,
                    "zorvane-cli: \"4X7\" is no resistance; write it as 4K7, R47, 4.7k or 4700 "
                    "ohm.\n"},
        RefusalCase{"NoTarget",
                    std::nullopt,
                    {"combine"},
                    64,
                    "zorvane-cli: combine needs a TARGET\n" + kCombineUsage},
        RefusalCase{"MaxAboveFour",
                    std::nullopt,
                    {"combine", "4K7", "--max", "5"},
                    64,
                    "zorvane-cli: --max takes 1, 2, 3 or 4, not \"5\"\n" + kCombineUsage},
        RefusalCase{"MaxZero",
                    std::nullopt,
                    {"combine", "4K7", "--max", "0"},
                    64,
                    "zorvane-cli: --max takes 1, 2, 3 or 4, not \"0\"\n" + kCombineUsage},
        RefusalCase{"EmptyStock",
                    "# nothing at hand\n\n",
                    {"combine", "4K7", "--stock", "stock.txt"},
                    2,
                    "zorvane-cli: stock.txt: The stock list names no resistor.\n"},
        RefusalCase{"UnreadableStockLine",
                    "1K\n4K7 ohm ohm\n",
                    {"combine", "4K7", "--stock", "stock.txt"},
                    2,
                    "zorvane-cli: stock.txt: Line 2 of the stock list, \"4K7 ohm ohm\", is not a "
                    "resistance above zero.\n"},
        RefusalCase{"MissingStock",
                    std::nullopt,
                    {"combine", "4K7", "--stock", "none.txt"},
                    1,
                    "zorvane-cli: none.txt: No such file or directory\n"},
        RefusalCase{"StockIsAFolder",
                    std::nullopt,
                    {"combine", "4K7", "--stock", "."},
                    1,
                    "zorvane-cli: .: Is a directory\n"},
        RefusalCase{"SeriesAndStock",
                    "1K\n",
                    {"combine", "4K7", "--series", "E12", "--stock", "stock.txt"},
                    64,
                    "zorvane-cli: --series and --stock exclude each other\n" + kCombineUsage},
        RefusalCase{"UnknownSeries",
                    std::nullopt,
                    {"combine", "4K7", "--series", "E5"},
                    64,
                    "zorvane-cli: --series takes E3, E6, E12, E24, E48, E96 or E192, not \"E5\"\n" +
                        kCombineUsage}),
    CaseName<RefusalCase>);

}  // namespace
}  // namespace zorvane
