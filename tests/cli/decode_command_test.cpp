/*
 * Checks the decode command as a user meets it: band colours go in as arguments, and exit status,
 * standard output and standard error come back in a CliResult to be compared. The tests are
 * tables: a case struct pairs the typed colours with the expected answer, a parameterised fixture
 * hands one case at a time to a TEST_P body, and that body builds the argument list, calls Run and
 * compares. Separate tables cover the text form, the refusals and the JSON form.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <optional>
#include <ostream>

#include "case_name.h"
#include "cli_test_fixture.h"
#include "json_document.h"

namespace zorvane {
namespace {

struct DecodeCase {
    std::string name;
    std::vector<std::string> colours;
    // Two spaces separate the parts. The zero-ohm link has the value alone, as in "0R", and a
    // sixth band adds a temperature coefficient, as in "1K  1%  50 ppm/K".
    std::string value;        // first line: value and tolerance
    // Starts and ends with a space, and spells each colour with a capital however it was typed.
    std::string description;  // second line
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// DecodeCase. Without it a failing case would be shown as the raw bytes of the struct.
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
    // Compares the output whole, so a missing newline, a third line or a swapped order fails just
    // as a wrong value does.
    EXPECT_EQ(result.out, c.value + "\n" + c.description + "\n");
    EXPECT_EQ(result.err, "");
}

// Three and four bands start with two digits and a multiplier, five and six with three digits and
// a multiplier; then come the tolerance and, in sixth place, the temperature coefficient. Yellow,
// violet, red gives 47 x 100 = 4700, printed 4K7, with 20% where there is no tolerance band. Pink
// multiplies by 0.001: 47 becomes R047 and 225 becomes R225. Brown, black, black, brown gives 100
// x 10 = 1K. The last argument makes the test names, which GoogleTest requires to be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Bands, DecodeCommandTest,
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
                               "999G  2%",
                               " White - White - White - White - Red "},
                    DecodeCase{"GrayIsGrey",
                               {"brown", "black", "black", "gray", "brown"},
                               "10G  1%",
                               " Brown - Black - Black - Grey - Brown "},
                    DecodeCase{"ZeroOhmLink", {"black"}, "0R", " Black "},
                    DecodeCase{"ThreeBands",
                               {"yellow", "violet", "red"},
                               "4K7  20%",
                               " Yellow - Violet - Red "},
                    DecodeCase{"PinkInFourBands",
                               {"yellow", "violet", "pink", "gold"},
                               "R047  5%",
                               " Yellow - Violet - Pink - Gold "},
                    DecodeCase{"PinkInFiveBands",
                               {"red", "red", "green", "PINK", "blue"},
                               "R225  0.25%",
                               " Red - Red - Green - Pink - Blue "},
                    DecodeCase{"SixBands",
                               {"brown", "black", "black", "brown", "brown", "red"},
                               "1K  1%  50 ppm/K",
                               " Brown - Black - Black - Brown - Brown - Red "},
                    DecodeCase{"SixBandsGreyTolerance",
                               {"yellow", "violet", "green", "red", "grey", "grey"},
                               "47K5  0.01%  1 ppm/K",
                               " Yellow - Violet - Green - Red - Grey - "
                               "Grey "}),
    CaseName<DecodeCase>);

struct RefusedCase {
    std::string name;
    std::vector<std::string> colours;
    // Without the final newline, which the test adds before it compares.
    std::string message;
};

void PrintTo(const RefusedCase& c, std::ostream* out) {
    *out << c.name;
}

class DecodeRefusalTest : public CliTest, public testing::WithParamInterface<RefusedCase> {};

// A refusal leaves standard output empty, so a script that reads it cannot take part of an answer
// for a value; the reason goes to standard error alone.
TEST_P(DecodeRefusalTest, NamesTheBandWithStatusTwo) {
    const auto& c = GetParam();
    std::vector<std::string> args{"decode"};
    args.insert(args.end(), c.colours.begin(), c.colours.end());

    const CliResult result = Run(args);

    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, c.message + "\n");
}

// Bands count from 1, and the role of a place depends on the number of bands. Silver in third
// place is accepted among four bands, as the multiplier of R1 in the table above, but refused
// among five, where the third place is a digit. Pink passes as the multiplier in fourth place of
// DigitOnlyColourAsTolerance, so the message names band 5. Black first is refused here with bands
// after it; alone it is the zero-ohm link.
INSTANTIATE_TEST_SUITE_P(Colours, DecodeRefusalTest,
                         testing::Values(RefusedCase{"BlackFirst",
                                                     {"black", "violet", "red", "gold"},
                                                     "Band 1 is black, but the first digit is "
                                                     "never 0 (one black band alone is the "
                                                     "zero-ohm link)."},
                                         RefusedCase{"GoldSecond",
                                                     {"brown", "gold", "red", "gold"},
                                                     "Band 2 is gold, which stands for no digit."},
                                         RefusedCase{"SilverThirdOfFive",
                                                     {"brown", "black", "silver", "red", "brown"},
                                                     "Band 3 is silver, which stands for no "
                                                     "digit."},
                                         RefusedCase{"WhiteAsTolerance",
                                                     {"brown", "black", "red", "white"},
                                                     "Band 4 is white, which stands for no "
                                                     "tolerance."},
                                         RefusedCase{"SingleBandNotBlack",
                                                     {"red"},
                                                     "Band 1 is red, but a single band is the "
                                                     "zero-ohm link, which is black."},
                                         RefusedCase{"GoldDigitOfThree",
                                                     {"gold", "red", "red"},
                                                     "Band 1 is gold, which stands for no digit."},
                                         RefusedCase{"PinkAsDigit",
                                                     {"red", "pink", "red", "gold"},
                                                     "Band 2 is pink, which stands for no digit."},
                                         RefusedCase{"DigitOnlyColourAsTolerance",
                                                     {"red", "red", "red", "pink", "white"},
                                                     "Band 5 is white, which stands for no "
                                                     "tolerance."},
                                         RefusedCase{"NoCoefficient",
                                                     {"red", "red", "red", "red", "brown", "gold"},
                                                     "Band 6 is gold, which stands for no "
                                                     "temperature coefficient."}),
                         CaseName<RefusedCase>);

struct JsonCase {
    std::string name;
    std::vector<std::string> colours;
    // Compared with ==, so the printed number must read back as exactly this double.
    double ohms;
    std::string value;
    std::string tolerance;
    // Empty for fewer than six bands; the document must then hold null.
    std::optional<int> tcr;
    std::string description;
};

void PrintTo(const JsonCase& c, std::ostream* out) {
    *out << c.name;
}

class DecodeJsonTest : public CliTest, public testing::WithParamInterface<JsonCase> {};

TEST_P(DecodeJsonTest, GivesEveryField) {
    const auto& c = GetParam();
    std::vector<std::string> args{"decode"};
    args.insert(args.end(), c.colours.begin(), c.colours.end());
    // The option follows the colours here and comes before them in DecodeJsonFieldsTest, so both
    // orders are covered.
    args.emplace_back("--json");

    const CliResult result = Run(args);

    ASSERT_EQ(result.status, 0) << result.err;
    const QJsonObject json = ParseJsonObject(result.out);
    // The default of -1 is no resistance, so a missing or non-numeric field cannot pass for a real
    // value such as 0.
    EXPECT_EQ(json["ohms"].toDouble(-1), c.ohms);
    EXPECT_EQ(json["value"].toString().toStdString(), c.value);
    EXPECT_EQ(json["tolerance"].toString().toStdString(), c.tolerance);
    if (c.tcr) {
        EXPECT_EQ(json["tcr_ppm"].toInt(-1), *c.tcr);
    } else {
        // An absent key reads as undefined, for which isNull is false, so the key must be present
        // and hold null.
        EXPECT_TRUE(json["tcr_ppm"].isNull());
    }
    EXPECT_EQ(json["description"].toString().toStdString(), c.description);
    const QJsonArray bands = json["bands"].toArray();
    // Ends the test on a different length, which keeps the index into c.colours below in range. A
    // field that is no array reads as an empty one and stops here too.
    ASSERT_EQ(bands.size(), static_cast<qsizetype>(c.colours.size()));
    for (qsizetype i = 0; i < bands.size(); ++i) {
        // Both sides are lowered, so this checks the colours and their order but not the letter
        // case of the document; DecodeJsonFieldsTest compares the spelling exactly.
        EXPECT_EQ(
            bands[i].toString().toLower().toStdString(),
            QString::fromStdString(c.colours[static_cast<std::size_t>(i)]).toLower().toStdString());
    }
}

// Orange as the multiplier of red, red, black gives 220 x 1000 = 220000, printed 220K; violet then
// gives 0.1% and the last orange 15 ppm/K. Pink gives 10 x 0.001 = 0.01, printed R01. With a
// multiplier below 1, a product worked out in doubles can miss the decimal that == expects.
INSTANTIATE_TEST_SUITE_P(
    Bands, DecodeJsonTest,
    testing::Values(JsonCase{"FourBands",
                             {"yellow", "violet", "red", "gold"},
                             4700,
                             "4K7",
                             "5%",
                             std::nullopt,
                             " Yellow - Violet - Red - Gold "},
                    // 47 times 0.01 in doubles comes out a hair above; the document gives 0.47.
                    JsonCase{"SilverMultiplier",
                             {"yellow", "violet", "silver", "gold"},
                             0.47,
                             "R47",
                             "5%",
                             std::nullopt,
                             " Yellow - Violet - Silver - Gold "},
                    // 803 × 0.01 comes out just below 8.03; the document gives 8.03.
                    JsonCase{"FiveBandsSilverMultiplier",
                             {"grey", "black", "orange", "silver", "brown"},
                             8.03,
                             "8R03",
                             "1%",
                             std::nullopt,
                             " Grey - Black - Orange - Silver - Brown "},
                    JsonCase{"ThreeBands",
                             {"red", "red", "red"},
                             2200,
                             "2K2",
                             "20%",
                             std::nullopt,
                             " Red - Red - Red "},
                    JsonCase{"Pink",
                             {"brown", "black", "pink", "brown"},
                             0.01,
                             "R01",
                             "1%",
                             std::nullopt,
                             " Brown - Black - Pink - Brown "},
                    JsonCase{"SixBands",
                             {"red", "red", "black", "orange", "violet", "orange"},
                             220000,
                             "220K",
                             "0.1%",
                             15,
                             " Red - Red - Black - Orange - Violet - Orange "}),
    CaseName<JsonCase>);

// The table could not state this: JsonCase holds the tolerance as a string, and toString gives the
// same text for null as for an empty string. Only isNull tells that the link has no tolerance at
// all.
TEST_F(CliTest, DecodeJsonOfTheZeroOhmLinkHasNoTolerance) {
    const CliResult result = Run({"decode", "black", "--json"});
    ASSERT_EQ(result.status, 0) << result.err;
    const QJsonObject json = ParseJsonObject(result.out);
    EXPECT_EQ(json["ohms"].toDouble(-1), 0);
    EXPECT_EQ(json["value"].toString().toStdString(), "0R");
    EXPECT_TRUE(json["tolerance"].isNull());
    EXPECT_TRUE(json["tcr_ppm"].isNull());
}

}  // namespace
// From here on the names are outside the unnamed namespace and have external linkage, so no other
// source file linked into the same program may define a different JsonFieldsCase or
// DecodeJsonFieldsTest in zorvane.
struct JsonFieldsCase {
    std::string name;
    std::vector<std::string> colours;
    std::string value;
    double ohms;
    std::string tolerance;
    std::vector<std::string> bands;
    std::string description;
};

void PrintTo(const JsonFieldsCase& c, std::ostream* out) {
    *out << c.name;
}

class DecodeJsonFieldsTest : public CliTest, public testing::WithParamInterface<JsonFieldsCase> {};

TEST_P(DecodeJsonFieldsTest, PrintsOneDocumentWithEveryField) {
    const auto& c = GetParam();
    std::vector<std::string> args{"decode", "--json"};
    args.insert(args.end(), c.colours.begin(), c.colours.end());

    const CliResult result = Run(args);

    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    QJsonParseError error{};
    // Parses the output directly to see the parser's verdict: QJsonDocument reports an error for
    // text after the document, so standard output must hold one JSON document and nothing else but
    // white space.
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

// White, white, white, gray gives 999 x 100000000 = 99.9 billion ohm, written 99900e6 here and
// printed as 99G9. Typed Yellow comes back as yellow and gray as grey in bands, while the
// description capitalises them.
INSTANTIATE_TEST_SUITE_P(Bands, DecodeJsonFieldsTest,
                         testing::Values(JsonFieldsCase{"FourKSeven",
                                                        {"Yellow", "violet", "red", "gold"},
                                                        "4K7",
                                                        4700,
                                                        "5%",
                                                        {"yellow", "violet", "red", "gold"},
                                                        " Yellow - Violet - Red - Gold "},
                                         JsonFieldsCase{"BelowOneOhm",
                                                        {"yellow", "violet", "silver", "silver"},
                                                        "R47",
                                                        0.47,
                                                        "10%",
                                                        {"yellow", "violet", "silver", "silver"},
                                                        " Yellow - Violet - Silver - Silver "},
                                         JsonFieldsCase{
                                             "FiveBandsGreenTolerance",
                                             {"brown", "black", "black", "brown", "green"},
                                             "1K",
                                             1000,
                                             "0.5%",
                                             {"brown", "black", "black", "brown", "green"},
                                             " Brown - Black - Black - Brown - Green "},
                                         JsonFieldsCase{"GrayIsGrey",
                                                        {"white", "white", "white", "gray", "red"},
                                                        "99G9",
                                                        99900e6,
                                                        "2%",
                                                        {"white", "white", "white", "grey", "red"},
                                                        " White - White - White - Grey - Red "}),
                         CaseName<JsonFieldsCase>);

// A TEST_F may use the parameterised fixture as long as it does not call GetParam, which has no
// value outside a TEST_P. With --json the refusal is still the plain sentence, and no JSON
// document is printed.
TEST_F(DecodeJsonFieldsTest, RefusalStaysOnStderrWithStatusTwo) {
    const CliResult result = Run({"decode", "--json", "black", "violet", "red", "gold"});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err,
              "Band 1 is black, but the first digit is never 0 (one black band alone is the "
              "zero-ohm link).\n");
}

}  // namespace zorvane
