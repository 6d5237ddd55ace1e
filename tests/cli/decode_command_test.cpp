#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>
#include <optional>
#include <ostream>

#include "case_name.h"
#include "cli_test_fixture.h"
#include "json_document.h"

namespace zorvane {
namespace {

// Colours and what decode reads from them, in text and in JSON.
struct DecodeCase {
    std::string name;
    std::vector<std::string> colours;
    std::string valueLine;    // first line: value, tolerance, coefficient
    std::string description;  // second line and the JSON description
    double ohms;
    std::string value;
    std::optional<double> tolerance;
    std::optional<int> tcr;
};

void PrintTo(const DecodeCase& c, std::ostream* out) {
    *out << c.name;
}

class DecodeCommandTest : public CliTest, public testing::WithParamInterface<DecodeCase> {
  protected:
    [[nodiscard]] CliResult RunDecode(bool json) const {
        std::vector<std::string> args{"decode"};
        args.insert(args.end(), GetParam().colours.begin(), GetParam().colours.end());
        if (json) {
            args.emplace_back("--json");
        }
        return Run(args);
    }
};

TEST_P(DecodeCommandTest, PrintsValueThenDescription) {
    const auto& c = GetParam();
    const CliResult result = RunDecode(false);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, c.valueLine + "\n" + c.description + "\n");
    EXPECT_EQ(result.err, "");
}

TEST_P(DecodeCommandTest, JsonGivesEveryFieldWithItsType) {
    const auto& c = GetParam();
    const CliResult result = RunDecode(true);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const QJsonObject json = ParseJsonObject(result.out);
    EXPECT_EQ(json.keys(), (QStringList{"bands", "description", "ohms", "tcr_ppm",
                                        "tolerance_percent", "value"}));
    EXPECT_TRUE(json["ohms"].isDouble());
    EXPECT_EQ(json["ohms"].toDouble(-1), c.ohms);
    EXPECT_EQ(json["value"].toString().toStdString(), c.value);
    ExpectNumberOrNull(json["tolerance_percent"], c.tolerance);
    ExpectNumberOrNull(json["tcr_ppm"], c.tcr);
    EXPECT_EQ(json["description"].toString().toStdString(), c.description);
    const QJsonArray bands = json["bands"].toArray();
    ASSERT_EQ(bands.size(), static_cast<qsizetype>(c.colours.size()));
    for (qsizetype i = 0; i < bands.size(); ++i) {
        // Lower case, and grey as grey whatever was typed.
        const QString typed = QString::fromStdString(c.colours[static_cast<std::size_t>(i)]);
        EXPECT_EQ(bands[i].toString(), typed.toLower().replace("gray", "grey"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bands, DecodeCommandTest,
    testing::Values(
        DecodeCase{"FourKSeven",
                   {"yellow", "violet", "red", "gold"},
                   "4K7  5%",
                   "Yellow - Violet - Red - Gold",
                   4700,
                   "4K7",
                   5,
                   std::nullopt},
        // 1 times 0.01 in doubles is no exact 0.1 either; the document gives 0.1.
        DecodeCase{"SilverMultiplier",
                   {"brown", "black", "silver", "gold"},
                   "R1  5%",
                   "Brown - Black - Silver - Gold",
                   0.1,
                   "R1",
                   5,
                   std::nullopt},
        DecodeCase{"BlackMultiplierSilverTolerance",
                   {"brown", "black", "black", "silver"},
                   "10R  10%",
                   "Brown - Black - Black - Silver",
                   10,
                   "10R",
                   10,
                   std::nullopt},
        DecodeCase{"AnyLetterCase",
                   {"Yellow", "VIOLET", "rEd", "GOLD"},
                   "4K7  5%",
                   "Yellow - Violet - Red - Gold",
                   4700,
                   "4K7",
                   5,
                   std::nullopt},
        DecodeCase{"FiveBandsSilverMultiplier",
                   {"grey", "black", "orange", "silver", "brown"},
                   "8R03  1%",
                   "Grey - Black - Orange - Silver - Brown",
                   8.03,
                   "8R03",
                   1,
                   std::nullopt},
        // Written as code writes it: 999G, not 999000M.
        DecodeCase{"FiveBandsAllWhite",
                   {"white", "white", "white", "white", "red"},
                   "999G  2%",
                   "White - White - White - White - Red",
                   9.99e11,
                   "999G",
                   2,
                   std::nullopt},
        DecodeCase{"GrayIsGreyAsMultiplier",
                   {"brown", "black", "black", "gray", "brown"},
                   "10G  1%",
                   "Brown - Black - Black - Grey - Brown",
                   1e10,
                   "10G",
                   1,
                   std::nullopt},
        // The 2016 table: orange is 0.05%, grey 0.01%, yellow 0.02%.
        DecodeCase{"OrangeTolerance",
                   {"yellow", "violet", "black", "brown", "orange"},
                   "4K7  0.05%",
                   "Yellow - Violet - Black - Brown - Orange",
                   4700,
                   "4K7",
                   0.05,
                   std::nullopt},
        DecodeCase{"YellowToleranceOfFourBands",
                   {"yellow", "violet", "red", "yellow"},
                   "4K7  0.02%",
                   "Yellow - Violet - Red - Yellow",
                   4700,
                   "4K7",
                   0.02,
                   std::nullopt},
        DecodeCase{"ZeroOhmLink", {"black"}, "0R", "Black", 0, "0R", std::nullopt, std::nullopt},
        DecodeCase{"ThreeBands",
                   {"yellow", "violet", "red"},
                   "4K7  20%",
                   "Yellow - Violet - Red",
                   4700,
                   "4K7",
                   20,
                   std::nullopt},
        DecodeCase{"PinkInFourBands",
                   {"yellow", "violet", "pink", "gold"},
                   "R047  5%",
                   "Yellow - Violet - Pink - Gold",
                   0.047,
                   "R047",
                   5,
                   std::nullopt},
        DecodeCase{"PinkInFiveBands",
                   {"red", "red", "green", "PINK", "blue"},
                   "R225  0.25%",
                   "Red - Red - Green - Pink - Blue",
                   0.225,
                   "R225",
                   0.25,
                   std::nullopt},
        DecodeCase{"SixBands",
                   {"brown", "black", "black", "brown", "brown", "red"},
                   "1K  1%  50 ppm/K",
                   "Brown - Black - Black - Brown - Brown - Red",
                   1000,
                   "1K",
                   1,
                   50},
        DecodeCase{"SixBandsGreyTolerance",
                   {"yellow", "violet", "green", "red", "grey", "grey"},
                   "47K5  0.01%  1 ppm/K",
                   "Yellow - Violet - Green - Red - Grey - Grey",
                   47500,
                   "47K5",
                   0.01,
                   1}),
    CaseName<DecodeCase>);

struct RefusedCase {
    std::string name;
    std::vector<std::string> colours;
    std::string message;
};

void PrintTo(const RefusedCase& c, std::ostream* out) {
    *out << c.name;
}

class DecodeRefusalTest : public CliTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(DecodeRefusalTest, NamesTheBandWithStatusTwo) {
    const auto& c = GetParam();
    for (const bool json : {false, true}) {
        std::vector<std::string> args{"decode"};
        args.insert(args.end(), c.colours.begin(), c.colours.end());
        if (json) {
            args.emplace_back("--json");
        }
        const CliResult result = Run(args);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "zorvane-cli: " + c.message + "\n");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Colours, DecodeRefusalTest,
    testing::Values(
        RefusedCase{"BlackFirst",
                    {"black", "violet", "red", "gold"},
                    "Band 1 is black, but the first digit is never 0 (one black band alone is "
                    "the zero-ohm link)."},
        RefusedCase{"GoldSecond",
                    {"brown", "gold", "red", "gold"},
                    "Band 2 is gold, which stands for no digit."},
        RefusedCase{"SilverThirdOfFive",
                    {"brown", "black", "silver", "red", "brown"},
                    "Band 3 is silver, which stands for no digit."},
        // No colour stands for a tolerance: black, white and pink.
        RefusedCase{"BlackAsTolerance",
                    {"brown", "black", "red", "black"},
                    "Band 4 is black, which stands for no tolerance."},
        RefusedCase{"WhiteAsTolerance",
                    {"brown", "black", "red", "white"},
                    "Band 4 is white, which stands for no tolerance."},
        RefusedCase{"PinkAsToleranceOfFive",
                    {"red", "red", "red", "pink", "pink"},
                    "Band 5 is pink, which stands for no tolerance."},
        RefusedCase{"SingleBandNotBlack",
                    {"red"},
                    "Band 1 is red, but a single band is the zero-ohm link, which is black."},
        RefusedCase{"GoldDigitOfThree",
                    {"gold", "red", "red"},
                    "Band 1 is gold, which stands for no digit."},
        RefusedCase{"PinkAsDigit",
                    {"red", "pink", "red", "gold"},
                    "Band 2 is pink, which stands for no digit."},
        RefusedCase{"NoCoefficient",
                    {"red", "red", "red", "red", "brown", "gold"},
                    "Band 6 is gold, which stands for no temperature coefficient."},
        RefusedCase{"UnknownColour",
                    {"yellow", "violet", "red", "purple"},
                    "\"purple\" is no band colour; the colours are black, brown, red, orange, "
                    "yellow, green, blue, violet, grey, white, silver, gold or pink."}),
    CaseName<RefusedCase>);

}  // namespace
}  // namespace zorvane
