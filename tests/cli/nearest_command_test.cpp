/*
 * Checks the nearest command against one table of cases, run twice: once for the printed lines and
 * once for --json. Both tests build their expectation from the same Standard records, so the two
 * forms of output cannot drift apart unnoticed. Line turns a record into the printed text,
 * ExpectStandard compares it with a JSON object, and an empty optional means "-" in one and null
 * in the other. A second, smaller table holds refused requests with their exact message.
 */
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>
#include <optional>
#include <ostream>

#include "case_name.h"
#include "cli_test_fixture.h"
#include "json_document.h"
#include "refusal_case.h"

namespace zorvane {
namespace {

// One standard value as both outputs show it: errorPercent is the JSON number, errorText its
// printed form.
struct Standard {
    std::string value;
    double ohms;
    // The deviation from the value asked for, relative to that value: 4700 for 4800 is -100 / 4800
    // * 100, written as -100.0 / 48 to keep full precision.
    double errorPercent;
    // Signed, with at most two decimals and no trailing zeros: -1.101 is printed as "-1.1%" and an
    // exact hit as "+0%".
    std::string errorText;
    std::string bands;
};

struct NearestCase {
    std::string name;
    std::vector<std::string> args;  // after "nearest"
    // The series as the output writes it, in capitals even when the argument was "e96".
    std::string series;
    // The value asked for, in ohms, not the standard value found.
    double ohms;
    Standard nearest;
    // Empty when the series has no value on that side, which happens below its first and above its
    // last value.
    std::optional<Standard> below;
    std::optional<Standard> above;
};

void PrintTo(const NearestCase& c, std::ostream* out) {
    *out << c.name;
}

class NearestCommandTest : public CliTest, public testing::WithParamInterface<NearestCase> {
  protected:
    [[nodiscard]] CliResult RunNearest(bool json) const {
        std::vector<std::string> args{"nearest"};
        args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
        if (json) {
            args.emplace_back("--json");
        }
        return Run(args);
    }
};

// Takes an optional so that one function serves the three lines; the nearest value, which is not
// optional in the table, converts by itself.
[[nodiscard]] std::string Line(const std::string& label, const std::optional<Standard>& s) {
    if (!s) {
        return label + " -\n";
    }
    return label + " " + s->value + "  " + s->errorText + "  " + s->bands + "\n";
}

void ExpectStandard(const QJsonValue& json, const std::optional<Standard>& s) {
    if (!s) {
        EXPECT_TRUE(json.isNull());
        return;
    }
    const QJsonObject object = json.toObject();
    // QJsonObject gives its keys sorted, so this list has to be alphabetical whatever the order in
    // the output. It also fails on a field too many.
    EXPECT_EQ(object.keys(), (QStringList{"bands", "error_percent", "ohms", "value"}));
    EXPECT_TRUE(object["error_percent"].isDouble());
    EXPECT_EQ(object["value"].toString().toStdString(), s->value);
    // The default of -1 can equal no resistance, so a missing field fails instead of passing as 0.
    EXPECT_EQ(object["ohms"].toDouble(-1), s->ohms);
    // Here the default is -1000, since -1 could be a real deviation, while a positive value found
    // for a positive request stays above -100. The small tolerance allows for rounding in the
    // division.
    EXPECT_NEAR(object["error_percent"].toDouble(-1000), s->errorPercent, 1e-9);
    QStringList bands;
    for (const auto& band : object["bands"].toArray()) {
        bands.append(band.toString());
    }
    EXPECT_EQ(bands.join(' ').toStdString(), s->bands);
}

TEST_P(NearestCommandTest, PrintsNearestBelowAndAbove) {
    const auto& c = GetParam();
    const CliResult result = RunNearest(false);
    EXPECT_EQ(result.status, 0) << result.err;
    // The blanks behind "below" and "above" pad them to the length of "nearest", so the values
    // line up in a column.
    EXPECT_EQ(result.out, Line(c.series + " nearest", c.nearest) +
                              Line(c.series + " below  ", c.below) +
                              Line(c.series + " above  ", c.above));
}

TEST_P(NearestCommandTest, JsonGivesEveryField) {
    const auto& c = GetParam();
    const CliResult result = RunNearest(true);
    // Stops before the parsing, which would turn an error into an empty object and a row of
    // failures.
    ASSERT_EQ(result.status, 0) << result.err;
    const QJsonObject json = ParseJsonObject(result.out);
    EXPECT_EQ(json.keys(), (QStringList{"above", "below", "nearest", "ohms", "series", "value"}));
    EXPECT_EQ(json["ohms"].toDouble(-1), c.ohms);
    EXPECT_EQ(json["series"].toString().toStdString(), c.series);
    ExpectStandard(json["nearest"], c.nearest);
    ExpectStandard(json["below"], c.below);
    ExpectStandard(json["above"], c.above);
}

// Below and above leave out the value itself: 4K7 has 4K3 and 5K1 as neighbours. For 1.6 ohm in
// E3, 1R and 2R2 are both 0.6 away and the larger wins. For 0.001 ohm the first value R01 is
// nearest and above at once, 0.009 / 0.001 = 900 % too high, with nothing below. E96 and E192
// values take five bands even when two figures would do, so 1K5 is 150 times 10, brown green black
// brown.
INSTANTIATE_TEST_SUITE_P(
    Values, NearestCommandTest,
    testing::Values(
        // Below and above are the standard values either side of VALUE.
        NearestCase{"DefaultSeriesIsE24",
                    {"4K8"},
                    "E24",
                    4800,
                    {"4K7", 4700, -100.0 / 48, "-2.08%", "yellow violet red gold"},
                    Standard{"4K7", 4700, -100.0 / 48, "-2.08%", "yellow violet red gold"},
                    Standard{"5K1", 5100, 300.0 / 48, "+6.25%", "green brown red gold"}},
        NearestCase{"StandardValueHasNeighboursBothSides",
                    {"4K7"},
                    "E24",
                    4700,
                    {"4K7", 4700, 0, "+0%", "yellow violet red gold"},
                    Standard{"4K3", 4300, -400.0 / 47, "-8.51%", "yellow orange red gold"},
                    Standard{"5K1", 5100, 400.0 / 47, "+8.51%", "green brown red gold"}},
        NearestCase{"TieTakesTheLarger",
                    {"1.6", "--series", "E3"},
                    "E3",
                    1.6,
                    {"2R2", 2.2, 37.5, "+37.5%", "red red gold gold"},
                    Standard{"1R", 1, -37.5, "-37.5%", "brown black gold gold"},
                    Standard{"2R2", 2.2, 37.5, "+37.5%", "red red gold gold"}},
        NearestCase{
            "ThreeFiguresInFiveBands",
            {"4k8", "--series", "e96"},
            "E96",
            4800,
            {"4K75", 4750, -100.0 / 96, "-1.04%", "yellow violet green brown brown"},
            Standard{"4K75", 4750, -100.0 / 96, "-1.04%", "yellow violet green brown brown"},
            Standard{"4K87", 4870, 70.0 / 48, "+1.46%", "yellow grey violet brown brown"}},
        NearestCase{"TwoFiguresOfE96InFiveBands",
                    {"1K5", "--series", "E96"},
                    "E96",
                    1500,
                    {"1K5", 1500, 0, "+0%", "brown green black brown brown"},
                    Standard{"1K47", 1470, -2, "-2%", "brown yellow violet brown brown"},
                    Standard{"1K54", 1540, 8.0 / 3, "+2.67%", "brown green yellow brown brown"}},
        NearestCase{"BelowTheFirstDecade",
                    {"0.001"},
                    "E24",
                    0.001,
                    {"R01", 0.01, 900, "+900%", "brown black pink gold"},
                    std::nullopt,
                    Standard{"R01", 0.01, 900, "+900%", "brown black pink gold"}},
        NearestCase{
            "AboveTheLastDecade",
            {"999G", "--series", "E192"},
            "E192",
            9.99e11,
            {"988G", 9.88e11, -1100.0 / 999, "-1.1%", "white grey grey white brown"},
            Standard{"988G", 9.88e11, -1100.0 / 999, "-1.1%", "white grey grey white brown"},
            std::nullopt}),
    CaseName<NearestCase>);

class NearestRefusalTest : public CliTest, public testing::WithParamInterface<RefusalCase> {};

// The message is compared whole, so a change of wording in the program has to be made in the table
// as well.
TEST_P(NearestRefusalTest, RefusesWithOneSentence) {
    const auto& c = GetParam();
    const CliResult result = Run(c.args);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, c.err);
}

// Follows the message for a wrong command line only; a resistance of zero, with status 2, gets its
// sentence without the usage.
const std::string kNearestUsage =
    "usage: zorvane-cli nearest VALUE [--series E3|E6|E12|E24|E48|E96|E192] [--json]\n";

INSTANTIATE_TEST_SUITE_P(
    Requests, NearestRefusalTest,
    testing::Values(RefusalCase{"Zero",
                                {"nearest", "0R"},
                                2,
                                "zorvane-cli: A nearest standard value needs a resistance above "
                                "zero.\n"},
                    RefusalCase{"UnknownSeries",
                                {"nearest", "4K7", "--series", "E5"},
                                64,
                                "zorvane-cli: --series takes E3, E6, E12, E24, E48, E96 or E192, "
                                "not \"E5\"\n" +
                                    kNearestUsage}),
    CaseName<RefusalCase>);

}  // namespace
}  // namespace zorvane
