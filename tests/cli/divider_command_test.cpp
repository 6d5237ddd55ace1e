/*
 * Checks the divider command, which looks for two legs whose ratio R2 / (R1 + R2) comes closest to
 * a wanted one while R1 + R2 stays within a factor, the spread, of a wanted impedance. A request
 * is answered with one part per leg and with up to two, and the tests read both from the text and
 * from the JSON document. Case tables feed parameterised tests for the goals, the power in each
 * part, the choice among two-part networks and the refusals. Expected powers are exact fractions,
 * turned into doubles through GMP.
 */
#include <gmpxx.h>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>
#include <cmath>
#include <optional>
#include <ostream>

#include "case_name.h"
#include "cli_test_fixture.h"
#include "json_document.h"
#include "refusal_case.h"

namespace zorvane {
namespace {

// The members after errorPercent have defaults equal to what the command uses when the option is
// left out: 10K, a factor of 2 and parts in four bands. A case can omit them only from the end, so
// one that sets the impedance for a plain ratio has to write std::nullopt for vin first.
struct DividerCase {
    std::string name;
    std::vector<std::string> args;  // after "divider"
    std::string onePartLegs;        // the first block of the text
    // The ratio asked for, not the one reached: 3.3 V out of 5 V is 0.66, though 4K7 over 9K1
    // gives 0.65942.
    double wantedRatio;
    double r1Ohms;
    double r2Ohms;
    // Relative to the wanted ratio and signed: (9100 / 13800 - 0.66) / 0.66 x 100 is about
    // -0.0878, so a minus means an output that is too low.
    double errorPercent;
    std::optional<double> vin = std::nullopt;
    double impedanceOhms = 10000;
    // Bounds R1 + R2 on both sides: a factor of 2 about 10K allows 5K to 20K, both ends included.
    double spread = 2;
    int partBands = 4;
};

void PrintTo(const DividerCase& c, std::ostream* out) {
    *out << c.name;
}

class DividerCommandTest : public CliTest, public testing::WithParamInterface<DividerCase> {
  protected:
    [[nodiscard]] CliResult RunDivider(bool json) const {
        std::vector<std::string> args{"divider"};
        args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
        if (json) {
            args.emplace_back("--json");
        }
        return Run(args);
    }
};

TEST_P(DividerCommandTest, PrintsOnePartLegsFirst) {
    const auto& c = GetParam();
    const CliResult result = RunDivider(false);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out.substr(0, c.onePartLegs.size()), c.onePartLegs);
    EXPECT_NE(result.out.find("\nup to two parts per leg:\n  R1    "), std::string::npos)
        << result.out;
}

// A missing leg reads as an empty object and a missing number as -1, so neither can pass for a
// resistance.
[[nodiscard]] double LegOhms(const QJsonObject& divider, const char* leg) {
    return divider[leg].toObject()["ohms"].toDouble(-1);
}

TEST_P(DividerCommandTest, JsonGivesBothDividers) {
    const auto& c = GetParam();
    const CliResult result = RunDivider(true);
    ASSERT_EQ(result.status, 0) << result.err;
    const QJsonObject json = ParseJsonObject(result.out);
    // keys returns the names sorted, so the lists here are alphabetical and say nothing of the
    // order in the text. The comparison is exact: a field added to the document must be added here
    // too.
    EXPECT_EQ(json.keys(), (QStringList{"impedance", "one_part_legs", "ratio", "spread",
                                        "two_part_legs", "vin", "vout"}));
    EXPECT_NEAR(json["ratio"].toDouble(-1), c.wantedRatio, 1e-12);
    const QJsonObject impedance = json["impedance"].toObject();
    EXPECT_EQ(impedance.keys(), (QStringList{"ohms", "value"}));
    EXPECT_EQ(impedance["ohms"].toDouble(-1), c.impedanceOhms);
    EXPECT_EQ(json["spread"].toDouble(-1), c.spread);
    const QJsonObject single = json["one_part_legs"].toObject();
    EXPECT_EQ(single.keys(), (QStringList{"error_percent", "r1", "r2", "ratio", "vout"}));
    EXPECT_EQ(single["r1"].toObject().keys(), (QStringList{"network", "ohms", "value", "values"}));
    EXPECT_EQ(LegOhms(single, "r1"), c.r1Ohms);
    EXPECT_EQ(LegOhms(single, "r2"), c.r2Ohms);
    EXPECT_NEAR(single["ratio"].toDouble(-1), c.r2Ohms / (c.r1Ohms + c.r2Ohms), 1e-12);
    // The default is -1000 because -1 would be a possible error. A ratio above 0 cannot be more
    // than 100% too low, so -1000 cannot occur.
    EXPECT_NEAR(single["error_percent"].toDouble(-1000), c.errorPercent, 1e-6);
    const QJsonArray r1Values = single["r1"].toObject()["values"].toArray();
    ASSERT_EQ(r1Values.size(), 1);
    EXPECT_EQ(r1Values[0].toObject()["ohms"].toDouble(-1), c.r1Ohms);
    EXPECT_EQ(r1Values[0].toObject()["bands"].toArray().size(), c.partBands);

    // Up to two parts per leg do at least as well within the same spread, and their figures
    // agree with their parts.
    const QJsonObject paired = json["two_part_legs"].toObject();
    const double top = LegOhms(paired, "r1");
    const double bottom = LegOhms(paired, "r2");
    EXPECT_NEAR(paired["ratio"].toDouble(-1), bottom / (top + bottom), 1e-12);
    // One part per leg is among the choices of the wider search, so its error is an upper bound.
    // 1e-9 absorbs rounding where both are exact, and the default of -1000 makes a missing error
    // fail.
    EXPECT_LE(std::abs(paired["error_percent"].toDouble(-1000)), std::abs(c.errorPercent) + 1e-9);
    // The lower bound, multiplied out: with 10K and a factor of 2 the sum must reach 5K. The
    // relative slack of 1e-12 allows for rounding where a sum lies exactly on a bound, as 1K7 +
    // 3K3 = 5K does.
    EXPECT_GE((top + bottom) * c.spread, c.impedanceOhms * (1 - 1e-12));
    EXPECT_LE(top + bottom, c.impedanceOhms * c.spread * (1 + 1e-12));

    if (!c.vin) {
        EXPECT_TRUE(json["vin"].isNull());
        EXPECT_TRUE(json["vout"].isNull());
        EXPECT_TRUE(single["vout"].isNull());
        EXPECT_TRUE(paired["vout"].isNull());
        return;
    }
    EXPECT_EQ(json["vin"].toDouble(-1), *c.vin);
    EXPECT_NEAR(single["vout"].toDouble(-1), *c.vin * c.r2Ohms / (c.r1Ohms + c.r2Ohms), 1e-12);
    EXPECT_NEAR(paired["vout"].toDouble(-1), *c.vin * bottom / (top + bottom), 1e-12);
}

// Closeness of the ratio decides first, then nearness of R1 + R2 to the impedance. 18K + 2K = 20K
// sits on the upper bound of TenthWithinTheSpread and is accepted, as 180K + 20K is for 100K.
// Nearness is a difference, not a factor: with a spread of 4, 2K7 + 300R = 3K is 7K away from 10K
// and beats 20K, which is 10K away, though 20K is only a factor of 2 off. ThirdOverE12 reaches
// 3300 / 10100 = 0.32673, about 1.98% low.
INSTANTIATE_TEST_SUITE_P(Goals, DividerCommandTest,
                         testing::Values(
                             // Every equal pair halves; 5K1 + 5K1 lies nearest 10K.
                             DividerCase{"HalfNearestTheImpedance",
                                         {"--ratio", "0.5"},
                                         "one part per leg:\n"
                                         "  R1    5K1  5K1 green brown red gold\n"
                                         "  R2    5K1  5K1 green brown red gold\n"
                                         "  ratio 0.5  +0%\n",
                                         0.5,
                                         5100,
                                         5100,
                                         0},
                             DividerCase{"OutputVoltage",
                                         {"--vin", "5", "--vout", "3.3"},
                                         "one part per leg:\n"
                                         "  R1    4K7  4K7 yellow violet red gold\n"
                                         "  R2    9K1  9K1 white brown red gold\n"
                                         "  vout  3.2971 V  -0.0878%\n",
                                         0.66,
                                         4700,
                                         9100,
                                         (9100.0 / 13800 - 0.66) / 0.66 * 100,
                                         5.0},
                             // 2K7 / 300R is as exact, but its 3K lies outside 5K to 20K.
                             DividerCase{"TenthWithinTheSpread",
                                         {"--ratio", "0.1"},
                                         "one part per leg:\n"
                                         "  R1    18K  18K brown grey orange gold\n"
                                         "  R2    2K  2K red black red gold\n"
                                         "  ratio 0.1  +0%\n",
                                         0.1,
                                         18000,
                                         2000,
                                         0},
                             // 27K + 3K lies nearer 100K, but outside 50K to 200K.
                             DividerCase{"SpreadFollowsTheImpedance",
                                         {"--ratio", "0.1", "--impedance", "100k"},
                                         "one part per leg:\n"
                                         "  R1    180K  180K brown grey yellow gold\n"
                                         "  R2    20K  20K red black orange gold\n",
                                         0.1,
                                         180000,
                                         20000,
                                         0,
                                         std::nullopt,
                                         100000},
                             // Parts of E96 are 1% parts, shown in 5 bands.
                             DividerCase{"HalfOverE96",
                                         {"--ratio", "0.5", "--series", "E96"},
                                         "one part per leg:\n"
                                         "  R1    4K99  4K99 yellow white white brown brown\n"
                                         "  R2    4K99  4K99 yellow white white brown brown\n"
                                         "  ratio 0.5  +0%\n",
                                         0.5,
                                         4990,
                                         4990,
                                         0,
                                         std::nullopt,
                                         10000,
                                         2,
                                         5},
                             // From 2K5 to 40K, 2K7 + 300R lies nearest 10K of the exact ones.
                             DividerCase{"WiderSpreadNearerTheImpedance",
                                         {"--ratio", "0.1", "--spread", "4"},
                                         "one part per leg:\n"
                                         "  R1    2K7  2K7 red violet red gold\n"
                                         "  R2    300R  300R orange black brown gold\n",
                                         0.1,
                                         2700,
                                         300,
                                         0,
                                         std::nullopt,
                                         10000,
                                         4},
                             // 27K + 3K is 25K times 1.2 exactly, which the double nearest
                             // 1.2, a little below it, once left out.
                             DividerCase{
                                 "SpreadBoundIsExact",
                                 {"--ratio", "0.1", "--impedance", "25k", "--spread", "1.2"},
                                 "one part per leg:\n"
                                 "  R1    27K  27K red violet orange gold\n"
                                 "  R2    3K  3K orange black red gold\n"
                                 "  ratio 0.1  +0%\n",
                                 0.1,
                                 27000,
                                 3000,
                                 0,
                                 std::nullopt,
                                 25000,
                                 1.2},
                             DividerCase{"ThirdOverE12",
                                         {"--ratio", "0.333333333333333333", "--series", "E12"},
                                         "one part per leg:\n"
                                         "  R1    6K8  6K8 blue grey red gold\n"
                                         "  R2    3K3  3K3 orange orange red gold\n",
                                         1.0 / 3,
                                         6800,
                                         3300,
                                         (3300.0 / 10100 * 3 - 1) * 100}),
                         CaseName<DividerCase>);

// What each part dissipates with an input voltage: P = I²R worked out exactly.
struct PartWatts {
    std::string leg;    // "r1" or "r2" of one_part_legs, then of two_part_legs
    std::string value;  // the part
    // Passed to mpq_class, which reads numerator/denominator in decimal. For 4K7 over 1K8 at 12 V
    // the current is 12 / 6500 A, and its square times 4700 is 1692/105625 W, about 16 mW.
    std::string watts;  // as an exact fraction
    // Chosen with a margin of two: 114 mW doubled fits 0.25 W, while 164 mW doubled does not and
    // needs 0.5 W. Empty where even 5 W is too little, as for 3.87 W or 7.45 W.
    std::optional<double> rating;
};

struct PowerCase {
    std::string name;
    std::string vin;
    std::string vout;
    std::string text;
    // In the order of the document: the parts of R1, then those of R2, and within a leg the
    // smaller value first. The network 7K5 + 2K4 is thus listed as 2K4, 7K5.
    std::vector<PartWatts> onePartLegs;
    std::vector<PartWatts> twoPartLegs;
};

void PrintTo(const PowerCase& c, std::ostream* out) {
    *out << c.name;
}

class DividerPowerTest : public CliTest, public testing::WithParamInterface<PowerCase> {};

// Checks the whole output, so the warning must appear in the case that lists it and in no other.
// It belongs to standard output; standard error stays empty even then.
TEST_P(DividerPowerTest, TextGivesEachPartsPowerAndRating) {
    const auto& c = GetParam();
    const CliResult result = Run({"divider", "--vin", c.vin, "--vout", c.vout});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, c.text);
    EXPECT_EQ(result.err, "");
}

// Walks both legs with one running index and matches each part in the document to the next
// expected one. Returns void because ASSERT_LT needs it; a failed ASSERT leaves only this
// function, and the caller goes on to its next divider.
void ExpectPower(const QJsonObject& divider, const std::vector<PartWatts>& parts) {
    std::size_t at = 0;
    for (const char* leg : {"r1", "r2"}) {
        for (const auto& value : divider[leg].toObject()["values"].toArray()) {
            // Guards parts[at] when the document lists more parts than expected; the comparison
            // after the loops catches fewer.
            ASSERT_LT(at, parts.size());
            const PartWatts& expected = parts[at++];
            const QJsonObject part = value.toObject();
            EXPECT_EQ(leg, expected.leg);
            EXPECT_EQ(part.keys(),
                      (QStringList{"bands", "ohms", "power_watts", "rating_watts", "value"}));
            EXPECT_EQ(part["value"].toString().toStdString(), expected.value);
            // The tolerance is relative to the printed power, so microwatts and watts are held to
            // the same number of digits. A missing field gives a tolerance of 0 against -1 and
            // fails.
            EXPECT_NEAR(part["power_watts"].toDouble(-1), mpq_class(expected.watts).get_d(),
                        1e-14 * part["power_watts"].toDouble());
            ExpectNumberOrNull(part["rating_watts"], expected.rating);
        }
    }
    EXPECT_EQ(at, parts.size());
}

TEST_P(DividerPowerTest, JsonGivesEachPartsPowerAndRating) {
    const auto& c = GetParam();
    const CliResult result = Run({"divider", "--vin", c.vin, "--vout", c.vout, "--json"});
    ASSERT_EQ(result.status, 0) << result.err;
    const QJsonObject json = ParseJsonObject(result.out);
    ExpectPower(json["one_part_legs"].toObject(), c.onePartLegs);
    ExpectPower(json["two_part_legs"].toObject(), c.twoPartLegs);
}

INSTANTIATE_TEST_SUITE_P(
    Voltages, DividerPowerTest,
    testing::Values(
        // Mains to 5 V: 33.1 mA through 6K8 over 150R, 7.45 W in the 6K8, which burns a
        // quarter-watt part and more than a 5 W part carries with a margin of two.
        PowerCase{"MainsToFiveVolts",
                  "230",
                  "5",
                  "one part per leg:\n"
                  "  R1    6K8  6K8 blue grey red gold\n"
                  "  R2    150R  150R brown green brown gold\n"
                  "  vout  4.96403 V  -0.719%\n"
                  "  power R1  6K8 7.45 W (needs more than 5 W)\n"
                  "  power R2  150R 164 mW (needs 0.5 W)\n"
                  "up to two parts per leg:\n"
                  "  R1    7K5 + 2K4  2K4 red yellow red gold, 7K5 violet green red gold\n"
                  "  R2    220R  220R red red brown gold\n"
                  "  vout  5 V  +0%\n"
                  "  power R1  2K4 1.24 W (needs 3 W), 7K5 3.87 W (needs more than 5 W)\n"
                  "  power R2  220R 114 mW (needs 0.25 W)\n"
                  "Warning: a part dissipates 7.45 W, more than the usual 0.25 W resistor "
                  "carries with a margin of two.\n",
                  {{"r1", "6K8", "143888/19321", std::nullopt}, {"r2", "150R", "3174/19321", 0.5}},
                  {{"r1", "2K4", "150/121", 3.0},
                   {"r1", "7K5", "1875/484", std::nullopt},
                   {"r2", "220R", "5/44", 0.25}}},
        PowerCase{"TwelveToThreePointThreeVolts",
                  "12",
                  "3.3",
                  "one part per leg:\n"
                  "  R1    4K7  4K7 yellow violet red gold\n"
                  "  R2    1K8  1K8 brown grey red gold\n"
                  "  vout  3.32308 V  +0.699%\n"
                  "  power R1  4K7 16 mW (needs 0.125 W)\n"
                  "  power R2  1K8 6.13 mW (needs 0.125 W)\n"
                  "up to two parts per leg:\n"
                  "  R1    5K6 + 200R  200R red black brown gold, 5K6 green blue red gold\n"
                  "  R2    2K2  2K2 red red red gold\n"
                  "  vout  3.3 V  +0%\n"
                  "  power R1  200R 450 \u00b5W (needs 0.125 W), 5K6 12.6 mW (needs 0.125 W)\n"
                  "  power R2  2K2 4.95 mW (needs 0.125 W)\n",
                  {{"r1", "4K7", "1692/105625", 0.125}, {"r2", "1K8", "648/105625", 0.125}},
                  {{"r1", "200R", "9/20000", 0.125},
                   {"r1", "5K6", "63/5000", 0.125},
                   {"r2", "2K2", "99/20000", 0.125}}},
        PowerCase{"FiveToThreePointThreeVolts",
                  "5",
                  "3.3",
                  "one part per leg:\n"
                  "  R1    4K7  4K7 yellow violet red gold\n"
                  "  R2    9K1  9K1 white brown red gold\n"
                  "  vout  3.2971 V  -0.0878%\n"
                  "  power R1  4K7 617 \u00b5W (needs 0.125 W)\n"
                  "  power R2  9K1 1.19 mW (needs 0.125 W)\n"
                  "up to two parts per leg:\n"
                  "  R1    1K6 + 100R  100R brown black brown gold, 1K6 brown blue red gold\n"
                  "  R2    3K3  3K3 orange orange red gold\n"
                  "  vout  3.3 V  +0%\n"
                  "  power R1  100R 100 \u00b5W (needs 0.125 W), 1K6 1.6 mW (needs 0.125 W)\n"
                  "  power R2  3K3 3.3 mW (needs 0.125 W)\n",
                  {{"r1", "4K7", "47/76176", 0.125}, {"r2", "9K1", "91/76176", 0.125}},
                  {{"r1", "100R", "1/10000", 0.125},
                   {"r1", "1K6", "1/625", 0.125},
                   {"r2", "3K3", "33/10000", 0.125}}}),
    CaseName<PowerCase>);

// Without an input voltage there is no power to judge: null fields, no power lines, no warning.
TEST_F(CliTest, DividerByRatioJudgesNoPower) {
    // 0.0217 is close to the 5 / 230 = 0.02174 of MainsToFiveVolts, which prints a warning; with
    // the ratio alone the same kind of divider must print none.
    const CliResult text = Run({"divider", "--ratio", "0.0217"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out.find("power"), std::string::npos) << text.out;
    EXPECT_EQ(text.out.find("Warning"), std::string::npos) << text.out;
    const CliResult json = Run({"divider", "--ratio", "0.0217", "--json"});
    ASSERT_EQ(json.status, 0) << json.err;
    const QJsonObject paired = ParseJsonObject(json.out)["two_part_legs"].toObject();
    for (const char* leg : {"r1", "r2"}) {
        for (const auto& value : paired[leg].toObject()["values"].toArray()) {
            // isNull is false for an absent key, so the fields stay in the document and hold null.
            EXPECT_TRUE(value.toObject()["power_watts"].isNull());
            EXPECT_TRUE(value.toObject()["rating_watts"].isNull());
        }
    }
}

// What was typed comes back as typed, and an exact divider has no error: no noise of doubles
// (3.3 / 5 is 0.6599999999999999 in doubles).
TEST_F(CliTest, DividerJsonGivesExactDecimals) {
    const CliResult result = Run({"divider", "--vin", "5", "--vout", "3.3", "--json"});
    ASSERT_EQ(result.status, 0) << result.err;
    const QJsonObject json = ParseJsonObject(result.out);
    // Exact equality works because the number is read from decimal text: a printed 0.66 gives the
    // same double as the literal, a printed 0.6599999999999999 does not.
    EXPECT_EQ(json["ratio"].toDouble(-1), 0.66);
    EXPECT_EQ(json["vin"].toDouble(-1), 5.0);
    EXPECT_EQ(json["vout"].toDouble(-1), 3.3);
    const QJsonObject paired = json["two_part_legs"].toObject();
    // value is the resistance of the whole leg, here 1K6 + 100R; 3300 / (1700 + 3300) is 0.66 with
    // nothing left over.
    EXPECT_EQ(paired["r1"].toObject()["value"].toString(), "1K7");
    EXPECT_EQ(paired["r2"].toObject()["value"].toString(), "3K3");
    EXPECT_EQ(paired["ratio"].toDouble(-1), 0.66);
    EXPECT_EQ(paired["vout"].toDouble(-1), 3.3);
    EXPECT_TRUE(paired["error_percent"].isDouble());
    EXPECT_EQ(paired["error_percent"].toDouble(-1), 0.0);
    // -0.0 equals 0.0 as a double, so only the raw text shows that no minus sign is printed. The
    // match can come only from the two-part divider, as the one-part error here is about -0.0878%.
    EXPECT_NE(result.out.find("\"error_percent\": 0,"), std::string::npos) << result.out;
}

// The best divider of up to two parts per leg, by its legs' networks.
struct PairedCase {
    std::string name;
    std::vector<std::string> args;  // after "divider", before "--json"
    // A network as text: + joins parts in series and || in parallel, with the larger part first.
    // The comparison is literal, so the order and the spaces count.
    std::string r1;
    std::string r2;
};

void PrintTo(const PairedCase& c, std::ostream* out) {
    *out << c.name;
}

class DividerPairedTest : public CliTest, public testing::WithParamInterface<PairedCase> {};

TEST_P(DividerPairedTest, KeepsToTheRules) {
    const auto& c = GetParam();
    std::vector<std::string> args{"divider"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.emplace_back("--json");
    const CliResult result = Run(args);
    ASSERT_EQ(result.status, 0) << result.err;
    const QJsonObject paired = ParseJsonObject(result.out)["two_part_legs"].toObject();
    EXPECT_EQ(paired["r1"].toObject()["network"].toString().toStdString(), c.r1);
    EXPECT_EQ(paired["r2"].toObject()["network"].toString().toStdString(), c.r2);
}

// The rules apply in order: the closest ratio, then the fewest parts, then the sum nearest the
// impedance. So 5K1 over 5K1, 200 ohm off 10K with two parts, beats 5K over 5K made of four. 1K7 +
// 3K3 = 5K wins with three parts although 3K3 + 100R and 3K6 + 3K sum to exactly 10K. 33K || 24K =
// 13.895K over 91K || 2K = 1.957K gives a ratio of 0.12346. Two legs of 1R || 1R are 0.5 ohm each
// and make 1 ohm.
INSTANTIATE_TEST_SUITE_P(
    Goals, DividerPairedTest,
    testing::Values(
        // 5K1 / 5K1 halves exactly with two parts; 4K7 + 300R on each leg only made 10K.
        PairedCase{"NoMorePartsThanNeeded", {"--ratio", "0.5"}, "5K1", "5K1"},
        // 1K6 + 100R over 3K3 is as exact as (3K3 + 100R) / (3K6 + 3K) with one part less.
        PairedCase{
            "FewerPartsBeforeTheImpedance", {"--vin", "5", "--vout", "3.3"}, "1K6 + 100R", "3K3"},
        // Not 110R + 3R6 over 2M2 || 16R, near 130 ohm with a trim part of 16R beside 2M2.
        PairedCase{"WithinTheSpreadAndAHundredfold",
                   {"--ratio", "0.123456", "--series", "E24"},
                   "33K || 24K",
                   "91K || 2K"},
        // Nearest exactly: another divider once won, 7.2e-14 farther, as an equal.
        PairedCase{"ExactlyNearest",
                   {"--ratio", "0.667983", "--series", "E192"},
                   "10K2 || 8K98",
                   "9K31 + 298R"},
        // No one part per leg comes within a factor of 1.2 of 1 ohm.
        PairedCase{"OnlyTwoPartsReachTheImpedance",
                   {"--ratio", "0.5", "--impedance", "1", "--spread", "1.2"},
                   "1R || 1R",
                   "1R || 1R"}),
    CaseName<PairedCase>);

// 1R + 1R is 2 ohm, above the 1.2 ohm the spread allows, but 1R || 1R in each leg makes 1 ohm. One
// half without an answer is therefore no refusal: the status stays 0 and the text says so.
TEST_F(CliTest, DividerSaysWhenNoOnePartLegsKeepToTheSpread) {
    const CliResult text =
        Run({"divider", "--ratio", "0.5", "--impedance", "1", "--spread", "1.2"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out.substr(0, text.out.find("up to")),
              "one part per leg:\n  none keeps R1 + R2 within a factor of 1.2 of 1 \u03a9\n");
    const CliResult json =
        Run({"divider", "--ratio", "0.5", "--impedance", "1", "--spread", "1.2", "--json"});
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_TRUE(ParseJsonObject(json.out)["one_part_legs"].isNull());
}

class DividerRefusalTest : public CliTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(DividerRefusalTest, RefusesWithOneSentence) {
    const auto& c = GetParam();
    const CliResult result = Run(c.args);
    // The status is part of the case: 64 for options that are missing, out of range or in
    // conflict, 2 for an impedance that cannot be read and for a search that finds nothing.
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.out, "");
    // A prefix ending in a newline: the first line must match in full, and further lines may
    // follow it.
    EXPECT_EQ(result.err.substr(0, c.err.size()), c.err);
}

// 0.1 ohm with a factor of 2 allows sums from 0.05 to 0.2 ohm, far below the 1 ohm that two legs
// of 1R || 1R make, so neither half has an answer and the command refuses. --ratio leaves out 0
// itself, while the message for --spread lets 1 in. --vin alone is no goal, yet together with
// --ratio it is already a conflict. 1e300 comes back as 1e+300, so that message shows the number
// as read and not the text as typed.
INSTANTIATE_TEST_SUITE_P(
    Requests, DividerRefusalTest,
    testing::Values(RefusalCase{"RatioAboveOne",
                                {"divider", "--ratio", "1.5"},
                                64,
                                "zorvane-cli: --ratio takes a number between 0 and 1, not 1.5\n"},
                    RefusalCase{"RatioZero",
                                {"divider", "--ratio", "0"},
                                64,
                                "zorvane-cli: --ratio takes a number between 0 and 1, not 0\n"},
                    RefusalCase{"RatioNotANumber",
                                {"divider", "--ratio", "abc"},
                                64,
                                "zorvane-cli: --ratio takes a number such as 0.5, not \"abc\"\n"},
                    RefusalCase{"OutputAboveInput",
                                {"divider", "--vin", "3.3", "--vout", "5"},
                                64,
                                "zorvane-cli: --vout takes a voltage between 0 and --vin, not 5\n"},
                    // A ratio of 1e-600 is no double: once searched as 0.
                    RefusalCase{"OutputTooSmallAPartOfInput",
                                {"divider", "--vin", "1e300", "--vout", "1e-300"},
                                64,
                                "zorvane-cli: --vout is too small a part of --vin for a divider: "
                                "1e-300 of 1e+300\n"},
                    RefusalCase{"InputNotAbove0",
                                {"divider", "--vin", "0", "--vout", "1"},
                                64,
                                "zorvane-cli: --vin takes a voltage above 0, not 0\n"},
                    RefusalCase{"SpreadBelowOne",
                                {"divider", "--ratio", "0.5", "--spread", "0.5"},
                                64,
                                "zorvane-cli: --spread takes a factor of at least 1, not 0.5\n"},
                    RefusalCase{"NothingWithinTheSpread",
                                {"divider", "--ratio", "0.5", "--impedance", "0.1"},
                                2,
                                "zorvane-cli: No divider of E24 values keeps R1 + R2 within a "
                                "factor of 2 of 0.1 \u03a9.\n"},
                    RefusalCase{"UnreadableImpedance",
                                {"divider", "--ratio", "0.5", "--impedance", "lots"},
                                2,
                                "zorvane-cli: The impedance must be a resistance above 0 ohm, not "
                                "\"lots\".\n"},
                    RefusalCase{"NoGoal",
                                {"divider"},
                                64,
                                "zorvane-cli: divider needs --ratio, or --vin and --vout\n"},
                    RefusalCase{"InputWithoutOutput",
                                {"divider", "--vin", "5"},
                                64,
                                "zorvane-cli: divider needs --ratio, or --vin and --vout\n"},
                    RefusalCase{"RatioAndVoltages",
                                {"divider", "--ratio", "0.5", "--vin", "5", "--vout", "1"},
                                64,
                                "zorvane-cli: --ratio and --vin/--vout exclude each other\n"},
                    RefusalCase{"RatioAndInput",
                                {"divider", "--ratio", "0.5", "--vin", "5"},
                                64,
                                "zorvane-cli: --ratio and --vin/--vout exclude each other\n"}),
    CaseName<RefusalCase>);

}  // namespace
}  // namespace zorvane
