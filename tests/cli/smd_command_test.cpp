/*
 * Runs the smd command with a command line and compares its exit status, output and error text
 * with tables of expected results. Reading turns a marking such as 472 into a value plus any other
 * reading, and encoding turns a value into its marking in the forms 3, 4 and eia96. Each direction
 * is checked as plain text and as JSON from one shared table of cases, so a case added there is
 * tested in both outputs. A third table holds command lines that must be refused, with the status
 * and the full error text.
 */
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <optional>
#include <ostream>

#include "case_name.h"
#include "cli_test_fixture.h"
#include "json_document.h"
#include "refusal_case.h"

namespace zorvane {
namespace {

// A second reading of a code that also makes sense in the letter notation. The text test uses
// value and spoken, the JSON test value and ohms.
struct Alternative {
    std::string value;
    double ohms;
    std::string spoken;
};

// One code with its main reading. The form names the notation of that reading: 3, 4, eia96 or
// letter. A case that leaves alternatives out says that the code has a single reading, and both
// tests then fail if the command offers another.
struct ReadCase {
    std::string name;
    std::string code;
    std::string value;
    double ohms;
    std::string form;
    std::vector<Alternative> alternatives = {};  // each in the letter notation
};

// GoogleTest finds this overload by argument-dependent lookup and shows the case name in a failure
// report instead of the bytes of the struct.
void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.name;
}

class SmdReadTest : public CliTest, public testing::WithParamInterface<ReadCase> {};

TEST_P(SmdReadTest, PrintsTheValueThenEveryOtherReading) {
    const auto& c = GetParam();
    const CliResult result = Run({"smd", c.code});
    EXPECT_EQ(result.status, 0) << result.err;
    std::string expected = c.value + "\n";
    // The other readings follow the main value, one line each: 68R prints 4R99 first and then a
    // line that starts with "also 68R".
    for (const Alternative& alternative : c.alternatives) {
        expected +=
            "also " + alternative.value + " = " + alternative.spoken + " in the letter notation\n";
    }
    EXPECT_EQ(result.out, expected);
    EXPECT_EQ(result.err, "");
}

TEST_P(SmdReadTest, JsonGivesEveryField) {
    const auto& c = GetParam();
    const CliResult result = Run({"smd", c.code, "--json"});
    ASSERT_EQ(result.status, 0) << result.err;
    const QJsonObject json = ParseJsonObject(result.out);
    EXPECT_EQ(json["code"].toString().toStdString(), c.code);
    // The default of -1 matters for the code 000, where a missing field would otherwise read as 0
    // and pass. The comparison is exact, so the printed number has to read back as the same double
    // as the literal, 0.47 for example.
    EXPECT_EQ(json["ohms"].toDouble(-1), c.ohms);
    EXPECT_EQ(json["value"].toString().toStdString(), c.value);
    EXPECT_EQ(json["form"].toString().toStdString(), c.form);
    const QJsonArray alternatives = json["alternatives"].toArray();
    // toArray gives an empty array for a missing field too, so this line is what proves that a
    // code without alternatives still gets an array.
    EXPECT_TRUE(json["alternatives"].isArray());
    // Fatal, because the loop below indexes the JSON array by the expected count.
    ASSERT_EQ(alternatives.size(), static_cast<qsizetype>(c.alternatives.size()));
    for (std::size_t i = 0; i < c.alternatives.size(); ++i) {
        const QJsonObject alternative = alternatives[static_cast<qsizetype>(i)].toObject();
        EXPECT_EQ(alternative["value"].toString().toStdString(), c.alternatives[i].value);
        EXPECT_EQ(alternative["ohms"].toDouble(-1), c.alternatives[i].ohms);
        EXPECT_EQ(alternative["form"].toString().toStdString(), "letter");
    }
}

// In the digit forms the last digit is a power of ten: 472 is 47 x 10^2 and 4701 is 470 x 10^1,
// both 4700 ohms. In eia96 the two digits are an index into the E96 values: 01 is 100, so 01C is
// 100 x 100 and 01Z is 100 x 0.001. 68R is 499 x 0.01 = 4.99 first and 68 ohms second. 97R has an
// index above 96, which leaves the letter notation alone.
INSTANTIATE_TEST_SUITE_P(
    Codes, SmdReadTest,
    testing::Values(
        ReadCase{"ThreeDigits", "472", "4K7", 4700, "3"},
        ReadCase{"PointInside", "4R7", "4R7", 4.7, "3"},
        ReadCase{"PointFirst", "R47", "R47", 0.47, "3"}, ReadCase{"Zero", "000", "0R", 0, "3"},
        ReadCase{"FourDigits", "4701", "4K7", 4700, "4"},
        ReadCase{"TenK", "1002", "10K", 10000, "4"},
        ReadCase{"FourWithPoint", "0R10", "R1", 0.1, "4"},
        ReadCase{"Eia96", "01C", "10K", 10000, "eia96"},
        ReadCase{"Eia96SmallestLetter", "01Z", "R1", 0.1, "eia96"},
        ReadCase{
            "Eia96ThenLetterNotation", "68R", "4R99", 4.99, "eia96", {{"68R", 68, "68 \xCE\xA9"}}},
        ReadCase{"LetterNotationOnly", "97R", "97R", 97, "letter"}),
    CaseName<ReadCase>);

// One value with its marking in each form. An empty optional means that the form cannot show the
// value exactly: the text then has a dash and the JSON a null.
struct EncodeCase {
    std::string name;
    std::string value;
    std::optional<std::string> three;
    std::optional<std::string> four;
    std::optional<std::string> eia96;
    double ohms;
};

void PrintTo(const EncodeCase& c, std::ostream* out) {
    *out << c.name;
}

class SmdEncodeTest : public CliTest, public testing::WithParamInterface<EncodeCase> {};

TEST_P(SmdEncodeTest, ListsEveryForm) {
    const auto& c = GetParam();
    const CliResult result = Run({"smd", "--encode", c.value});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "3: " + c.three.value_or("-") + "\n4: " + c.four.value_or("-") +
                              "\neia96: " + c.eia96.value_or("-") + "\n");
}

TEST_P(SmdEncodeTest, JsonGivesNullWhereAFormCannotShowIt) {
    const auto& c = GetParam();
    const CliResult result = Run({"smd", "--encode", c.value, "--json"});
    ASSERT_EQ(result.status, 0) << result.err;
    const QJsonObject json = ParseJsonObject(result.out);
    EXPECT_EQ(json["ohms"].toDouble(-1), c.ohms);
    const QJsonObject codes = json["codes"].toObject();
    const auto expect = [&codes](const char* form, const std::optional<std::string>& marking) {
        if (marking) {
            EXPECT_EQ(codes[form].toString().toStdString(), *marking) << form;
        } else {
            // A key that is absent gives an undefined value, for which isNull is false, so the
            // form has to be listed with an explicit null.
            EXPECT_TRUE(codes[form].isNull()) << form;
        }
    };
    expect("3", c.three);
    expect("4", c.four);
    expect("eia96", c.eia96);
}

// With --form the marking comes without the name of the form in front, ready for a script: 4K7
// gives 4701, not "4: 4701".
TEST_P(SmdEncodeTest, OneFormPrintsItsMarkingAlone) {
    const auto& c = GetParam();
    const CliResult result = Run({"smd", "--encode", c.value, "--form", "4"});
    if (c.four) {
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.out, *c.four + "\n");
    } else {
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
    }
}

// 4K7 has no eia96 marking because 470 is not an E96 value, while 4.99k is 499 x 10 and gives 68B.
// The 3 form has room for two figures before its power of ten, so the three figures of 4.99k do
// not fit.
INSTANTIATE_TEST_SUITE_P(
    Values, SmdEncodeTest,
    testing::Values(EncodeCase{"TwoFigures", "4K7", "472", "4701", std::nullopt, 4700},
                    EncodeCase{"E96Value", "10k", "103", "1002", "01C", 10000},
                    EncodeCase{"ThreeFigures", "4.99k", std::nullopt, "4991", "68B", 4990},
                    EncodeCase{"BelowOneOhm", "R47", "R47", "0R47", std::nullopt, 0.47},
                    EncodeCase{"Zero", "0", "000", "0000", std::nullopt, 0}),
    CaseName<EncodeCase>);

class SmdRefusalTest : public CliTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(SmdRefusalTest, RefusesWithOneSentence) {
    const auto& c = GetParam();
    const CliResult result = Run(c.args);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, c.err);
}

// Ends the messages with status 64, where the command line itself is wrong. Refusals with status 2
// concern the code or the value and come without it.
const std::string kSmdUsage =
    "usage: zorvane-cli smd CODE [--json] | smd --encode VALUE [--form 3|4|eia96] [--json]\n";

// 97A is refused where 97R is read, because A gives no letter notation to fall back on. 4K993 has
// four figures, one more than the 4 form can hold, so no form shows it.
INSTANTIATE_TEST_SUITE_P(
    Codes, SmdRefusalTest,
    testing::Values(
        RefusalCase{"IndexAboveTable",
                    {"smd", "97A"},
                    2,
                    "The EIA-96 code \"97A\" has the index 97, but the indices run from 01 to "
                    "96.\n"},
        RefusalCase{"UnknownLetter",
                    {"smd", "01Q"},
                    2,
                    "The EIA-96 code \"01Q\" ends in Q, which is no multiplier letter (Z, Y or R, "
                    "X or S, A, B or H, C, D, E, F).\n"},
        RefusalCase{"TwoPoints",
                    {"smd", "4R7R"},
                    2,
                    "The SMD code \"4R7R\" holds more than one R, but R stands for the one "
                    "decimal point.\n"},
        RefusalCase{
            "Empty", {"smd", ""}, 2, "The SMD code is empty; a code has 3 or 4 characters.\n"},
        RefusalCase{"NoFormShowsIt",
                    {"smd", "--encode", "4K993"},
                    2,
                    "No SMD marking shows 4K993 exactly.\n"},
        RefusalCase{"AskedFormCannotShowIt",
                    {"smd", "--encode", "4K7", "--form", "eia96"},
                    2,
                    "The eia96 form cannot show 4K7 exactly.\n"},
        RefusalCase{"NoCode", {"smd"}, 64, "zorvane-cli: smd takes one CODE, not 0\n" + kSmdUsage},
        RefusalCase{"FormWithoutEncode",
                    {"smd", "472", "--form", "3"},
                    64,
                    "zorvane-cli: --form goes with --encode\n" + kSmdUsage},
        RefusalCase{"UnknownForm",
                    {"smd", "--encode", "4K7", "--form", "5"},
                    64,
                    "zorvane-cli: --form takes 3, 4 or eia96, not \"5\"\n" + kSmdUsage}),
    CaseName<RefusalCase>);

}  // namespace
}  // namespace zorvane
