#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <cmath>
#include <optional>
#include <ostream>

#include "case_name.h"
#include "cli_test_fixture.h"
#include "json_document.h"
#include "refusal_case.h"

namespace zorvane {
namespace {

struct DividerCase {
    std::string name;
    std::vector<std::string> args;  // after "divider"
    std::string onePartLegs;        // the first block of the text
    double wantedRatio;
    double r1Ohms;
    double r2Ohms;
    double errorPercent;
    std::optional<double> vin = std::nullopt;
    double impedanceOhms = 10000;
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

[[nodiscard]] double LegOhms(const QJsonObject& divider, const char* leg) {
    return divider[leg].toObject()["ohms"].toDouble(-1);
}

TEST_P(DividerCommandTest, JsonGivesBothDividers) {
    const auto& c = GetParam();
    const CliResult result = RunDivider(true);
    ASSERT_EQ(result.status, 0) << result.err;
    const QJsonObject json = ParseJsonObject(result.out);
    EXPECT_NEAR(json["ratio"].toDouble(-1), c.wantedRatio, 1e-12);
    EXPECT_EQ(json["impedance_ohms"].toDouble(-1), c.impedanceOhms);
    const QJsonObject single = json["one_part_legs"].toObject();
    EXPECT_EQ(LegOhms(single, "r1"), c.r1Ohms);
    EXPECT_EQ(LegOhms(single, "r2"), c.r2Ohms);
    EXPECT_NEAR(single["ratio"].toDouble(-1), c.r2Ohms / (c.r1Ohms + c.r2Ohms), 1e-12);
    EXPECT_NEAR(single["error_percent"].toDouble(-1000), c.errorPercent, 1e-6);
    const QJsonArray r1Values = single["r1"].toObject()["values"].toArray();
    ASSERT_EQ(r1Values.size(), 1);
    EXPECT_EQ(r1Values[0].toObject()["ohms"].toDouble(-1), c.r1Ohms);
    EXPECT_EQ(r1Values[0].toObject()["bands"].toArray().size(), c.partBands);

    // Two-part legs do at least as well, and their figures agree with their parts.
    const QJsonObject paired = json["two_part_legs"].toObject();
    const double top = LegOhms(paired, "r1");
    const double bottom = LegOhms(paired, "r2");
    EXPECT_NEAR(paired["ratio"].toDouble(-1), bottom / (top + bottom), 1e-12);
    EXPECT_LE(std::abs(paired["error_percent"].toDouble(-1000)), std::abs(c.errorPercent) + 1e-9);
    const qsizetype networks = paired["r1"].toObject()["network"].toString().count(' ') +
                               paired["r2"].toObject()["network"].toString().count(' ');
    EXPECT_GE(networks, 2) << "neither leg is two parts";

    if (!c.vin) {
        EXPECT_FALSE(json.contains("vin"));
        EXPECT_FALSE(single.contains("vout"));
        return;
    }
    EXPECT_EQ(json["vin"].toDouble(-1), *c.vin);
    EXPECT_NEAR(single["vout"].toDouble(-1), *c.vin * c.r2Ohms / (c.r1Ohms + c.r2Ohms), 1e-12);
    EXPECT_NEAR(paired["vout"].toDouble(-1), *c.vin * bottom / (top + bottom), 1e-12);
}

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
                             DividerCase{"TenthNearTenK",
                                         {"--ratio", "0.1"},
                                         "one part per leg:\n"
                                         "  R1    2K7  2K7 red violet red gold\n"
                                         "  R2    300R  300R orange black brown gold\n"
                                         "  ratio 0.1  +0%\n",
                                         0.1,
                                         2700,
                                         300,
                                         0},
                             // 2K7 / 300R is as exact, but 27K + 3K lies nearer 100K.
                             DividerCase{"ImpedanceChoosesAmongExactRatios",
                                         {"--ratio", "0.1", "--impedance", "100k"},
                                         "one part per leg:\n"
                                         "  R1    27K  27K red violet orange gold\n"
                                         "  R2    3K  3K orange black red gold\n",
                                         0.1,
                                         27000,
                                         3000,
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
                                         5},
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

class DividerRefusalTest : public CliTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(DividerRefusalTest, RefusesWithOneSentence) {
    const auto& c = GetParam();
    const CliResult result = Run(c.args);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err.substr(0, c.err.size()), c.err);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, DividerRefusalTest,
    testing::Values(RefusalCase{"RatioAboveOne",
                                {"divider", "--ratio", "1.5"},
                                2,
                                "The ratio must lie between 0 and 1, not 1.5.\n"},
                    RefusalCase{"RatioZero",
                                {"divider", "--ratio", "0"},
                                2,
                                "The ratio must lie between 0 and 1, not 0.\n"},
                    RefusalCase{"OutputAboveInput",
                                {"divider", "--vin", "3.3", "--vout", "5"},
                                2,
                                "The output voltage must lie between 0 V and the input voltage.\n"},
                    RefusalCase{"UnreadableImpedance",
                                {"divider", "--ratio", "0.5", "--impedance", "lots"},
                                2,
                                "The impedance must be a resistance above 0 ohm, not \"lots\".\n"},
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
                                "zorvane-cli: divider needs --ratio, or --vin and --vout\n"}),
    CaseName<RefusalCase>);

}  // namespace
}  // namespace zorvane
