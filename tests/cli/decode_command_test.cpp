#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <ostream>

#include "case_name.h"
#include "cli_test_fixture.h"

namespace zorvane {
namespace {

struct DecodeCase {
    std::string name;
    std::vector<std::string> colours;
    std::string value;        // first line: value and tolerance
    std::string description;  // second line
};

void PrintTo(const DecodeCase& c, std::ostream* out) {
    *out << c.name;
}

class DecodeCommandTest : public CliTest, public testing::WithParamInterface<DecodeCase> {};

TEST_P(DecodeCommandTest, PrintsValueThenDescription) {
    const auto& c = GetParam();
    std::vector<std::string> args{"decode"};
    args.insert(args.end(), c.colours.begin(), c.colours.end());

    const CliResult result = Run(args);

    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, c.value + "\n" + c.description + "\n");
    EXPECT_EQ(result.err, "");
}

INSTANTIATE_TEST_SUITE_P(Bands, DecodeCommandTest,
                         testing::Values(DecodeCase{"FourKSeven",
                                                    {"yellow", "violet", "red", "gold"},
                                                    "4K7  5%",
                                                    " Yellow - Violet - Red - Gold "},
                                         DecodeCase{"SilverMultiplier",
                                                    {"brown", "black", "silver", "gold"},
                                                    "R1  5%",
                                                    " Brown - Black - Silver - Gold "},
                                         DecodeCase{"BlackMultiplierSilverTolerance",
                                                    {"brown", "black", "black", "silver"},
                                                    "10R  10%",
                                                    " Brown - Black - Black - Silver "},
                                         DecodeCase{"AnyLetterCase",
                                                    {"Yellow", "VIOLET", "rEd", "GOLD"},
                                                    "4K7  5%",
                                                    " Yellow - Violet - Red - Gold "},
                                         DecodeCase{"FiveBandsAllWhite",
                                                    {"white", "white", "white", "white", "red"},
                                                    "999000M  2%",
                                                    " White - White - White - White - Red "},
                                         DecodeCase{"GrayIsGrey",
                                                    {"brown", "black", "black", "gray", "brown"},
                                                    "10000M  1%",
                                                    " Brown - Black - Black - Grey - Brown "}),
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
    std::vector<std::string> args{"decode"};
    args.insert(args.end(), c.colours.begin(), c.colours.end());

    const CliResult result = Run(args);

    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, c.message + "\n");
}

INSTANTIATE_TEST_SUITE_P(Colours, DecodeRefusalTest,
                         testing::Values(RefusedCase{"BlackFirst",
                                                     {"black", "violet", "red", "gold"},
                                                     "band 1: Black cannot be chosen here"},
                                         RefusedCase{"GoldSecond",
                                                     {"brown", "gold", "red", "gold"},
                                                     "band 2: Gold cannot be chosen here"},
                                         RefusedCase{"SilverThirdOfFive",
                                                     {"brown", "black", "silver", "red", "brown"},
                                                     "band 3: Silver cannot be chosen here"}),
                         CaseName<RefusedCase>);

struct JsonCase {
    std::string name;
    std::vector<std::string> colours;
    std::string value;
    double ohms;
    std::string tolerance;
    std::vector<std::string> bands;
    std::string description;
};

void PrintTo(const JsonCase& c, std::ostream* out) {
    *out << c.name;
}

class DecodeJsonTest : public CliTest, public testing::WithParamInterface<JsonCase> {};

TEST_P(DecodeJsonTest, PrintsOneDocumentWithEveryField) {
    const auto& c = GetParam();
    std::vector<std::string> args{"decode", "--json"};
    args.insert(args.end(), c.colours.begin(), c.colours.end());

    const CliResult result = Run(args);

    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString(result.out), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << result.out;
    const QJsonObject json = document.object();
    EXPECT_EQ(json["value"].toString().toStdString(), c.value);
    EXPECT_EQ(json["ohms"].toDouble(), c.ohms);
    EXPECT_EQ(json["tolerance"].toString().toStdString(), c.tolerance);
    std::vector<std::string> bands;
    for (const auto& band : json["bands"].toArray()) {
        bands.push_back(band.toString().toStdString());
    }
    EXPECT_EQ(bands, c.bands);
    EXPECT_EQ(json["description"].toString().toStdString(), c.description);
}

INSTANTIATE_TEST_SUITE_P(Bands, DecodeJsonTest,
                         testing::Values(JsonCase{"FourKSeven",
                                                  {"Yellow", "violet", "red", "gold"},
                                                  "4K7",
                                                  4700,
                                                  "5%",
                                                  {"yellow", "violet", "red", "gold"},
                                                  " Yellow - Violet - Red - Gold "},
                                         JsonCase{"BelowOneOhm",
                                                  {"yellow", "violet", "silver", "silver"},
                                                  "R47",
                                                  47 * 0.01,
                                                  "10%",
                                                  {"yellow", "violet", "silver", "silver"},
                                                  " Yellow - Violet - Silver - Silver "},
                                         JsonCase{"FiveBandsGreenTolerance",
                                                  {"brown", "black", "black", "brown", "green"},
                                                  "1K",
                                                  1000,
                                                  "0.5%",
                                                  {"brown", "black", "black", "brown", "green"},
                                                  " Brown - Black - Black - Brown - Green "},
                                         JsonCase{"GrayIsGrey",
                                                  {"white", "white", "white", "gray", "red"},
                                                  "99900M",
                                                  99900e6,
                                                  "2%",
                                                  {"white", "white", "white", "grey", "red"},
                                                  " White - White - White - Grey - Red "}),
                         CaseName<JsonCase>);

TEST_F(DecodeJsonTest, RefusalStaysOnStderrWithStatusTwo) {
    const CliResult result = Run({"decode", "--json", "black", "violet", "red", "gold"});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "band 1: Black cannot be chosen here\n");
}

}  // namespace
}  // namespace zorvane
