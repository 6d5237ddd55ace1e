/*
 * Runs the code command through CliTest and compares its exit status, output and error text with
 * tables of cases. Values it accepts are checked three ways: as a line of colours, as JSON fields
 * and by feeding the colours to decode, which must give the same ohms. A second table covers how
 * units and letter case are read, and a third the refusals. The parameter of each fixture supplies
 * both the arguments and the expected result.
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

// One accepted value and what the program must say about it. The same row serves the text, the
// JSON and the decode test, so a change to it has to hold for the three of them.
struct CodeCase {
    std::string name;
    std::vector<std::string> args;  // after "code"
    std::string bands;              // the text line
    double ohms;
    std::string value;
    // Empty means that the JSON must hold null, as for a zero link with its single black band;
    // three bands still mean 20%.
    std::optional<std::string> tolerance;
    std::optional<int> tcr;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in its messages instead
// of the bytes of the struct.
void PrintTo(const CodeCase& c, std::ostream* out) {
    *out << c.name;
}

class CodeCommandTest : public CliTest, public testing::WithParamInterface<CodeCase> {
  protected:
    [[nodiscard]] CliResult RunCode(bool json) const {
        std::vector<std::string> args{"code"};
        args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
        if (json) {
            args.emplace_back("--json");
        }
        return Run(args);
    }
};

TEST_P(CodeCommandTest, PrintsTheBandsOnOneLine) {
    const CliResult result = RunCode(false);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, GetParam().bands + "\n");
    EXPECT_EQ(result.err, "");
}

TEST_P(CodeCommandTest, JsonGivesEveryField) {
    const auto& c = GetParam();
    const CliResult result = RunCode(true);
    ASSERT_EQ(result.status, 0) << result.err;
    const QJsonObject json = ParseJsonObject(result.out);
    // The fallback of -1 makes a missing or non-numeric field fail even for the zero link, where a
    // fallback of 0 would pass.
    EXPECT_EQ(json["ohms"].toDouble(-1), c.ohms);
    EXPECT_EQ(json["value"].toString().toStdString(), c.value);
    QStringList bands;
    for (const auto& band : json["bands"].toArray()) {
        bands.append(band.toString());
    }
    EXPECT_EQ(bands.join(' ').toStdString(), c.bands);
    if (c.tolerance) {
        EXPECT_EQ(json["tolerance"].toString().toStdString(), *c.tolerance);
    } else {
        // A missing key reads as undefined, which is not null, so the field has to be there and
        // hold null.
        EXPECT_TRUE(json["tolerance"].isNull());
    }
    if (c.tcr) {
        EXPECT_EQ(json["tcr_ppm"].toInt(-1), *c.tcr);
    } else {
        EXPECT_TRUE(json["tcr_ppm"].isNull());
    }
}

// What code prints, decode reads back to the same value.
TEST_P(CodeCommandTest, DecodeReadsTheBandsBack) {
    const auto& c = GetParam();
    std::vector<std::string> args{"decode"};
    std::string bands = c.bands;
    // Splits at the blanks. The last word has no blank after it, so min turns npos into the
    // length: for "yellow violet red gold", 22 characters long, the words start at 0, 7, 14 and
    // 18, then start becomes 23 and ends the loop.
    for (std::size_t start = 0; start <= bands.size();) {
        const auto end = std::min(bands.find(' ', start), bands.size());
        args.push_back(bands.substr(start, end - start));
        start = end + 1;
    }
    args.emplace_back("--json");
    const CliResult result = Run(args);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(ParseJsonObject(result.out)["ohms"].toDouble(-1), c.ohms);
}

// The colours spell the digits, the multiplier and the tolerance: 4K7 is yellow 4, violet 7, red
// for times 100 and gold for 5%, while 1G5 in five bands is 1, 5, 0 and violet for times ten
// million. With no tolerance given, the four-band rows get 5% and the five-band rows 1%. A
// tolerance of 20% has no band of its own, which leaves three, and a temperature coefficient
// brings the count to six.
INSTANTIATE_TEST_SUITE_P(
    Values, CodeCommandTest,
    testing::Values(
        CodeCase{"FourBands", {"4K7"}, "yellow violet red gold", 4700, "4K7", "5%", std::nullopt},
        CodeCase{"NumberWithSuffix",
                 {"4.7k"},
                 "yellow violet red gold",
                 4700,
                 "4K7",
                 "5%",
                 std::nullopt},
        CodeCase{"UnitAndBlank",
                 {"2.2 M\xCE\xA9"},
                 "red red green gold",
                 2.2e6,
                 "2M2",
                 "5%",
                 std::nullopt},
        CodeCase{
            "LowerCase", {"r47"}, "yellow violet silver gold", 0.47, "R47", "5%", std::nullopt},
        CodeCase{"ZeroLink", {"0R"}, "black", 0, "0R", std::nullopt, std::nullopt},
        CodeCase{"ThreeBands",
                 {"4K7", "--tolerance", "20"},
                 "yellow violet red",
                 4700,
                 "4K7",
                 "20%",
                 std::nullopt},
        CodeCase{"ThreeFigures",
                 {"4K75"},
                 "yellow violet green brown brown",
                 4750,
                 "4K75",
                 "1%",
                 std::nullopt},
        CodeCase{"TightTolerance",
                 {"10K", "--tolerance", "0.05"},
                 "brown black black red orange",
                 10000,
                 "10K",
                 "0.05%",
                 std::nullopt},
        CodeCase{"SixBands",
                 {"1K", "--tcr", "50"},
                 "brown black black brown brown red",
                 1000,
                 "1K",
                 "1%",
                 50},
        CodeCase{
            "PinkMultiplier", {"R01"}, "brown black pink gold", 0.01, "R01", "5%", std::nullopt},
        CodeCase{"GigaLetter",
                 {"1G5", "--bands", "5"},
                 "brown green black violet brown",
                 1.5e9,
                 "1G5",
                 "1%",
                 std::nullopt},
        CodeCase{"LargestFiveBand",
                 {"999G"},
                 "white white white white brown",
                 9.99e11,
                 "999G",
                 "1%",
                 std::nullopt},
        // Without --bands the fewest that show the value: 4 bands end at 99G.
        CodeCase{"HundredGigaohmInFiveBands",
                 {"100G"},
                 "brown black black white brown",
                 1e11,
                 "100G",
                 "1%",
                 std::nullopt},
        CodeCase{"GreyTolerance",
                 {"100R", "--bands", "6", "--tolerance", "0.01%", "--tcr", "1"},
                 "brown black black black grey grey",
                 100,
                 "100R",
                 "0.01%",
                 1}),
    CaseName<CodeCase>);

// Typed values with units and in either letter case: before a unit a lower-case m is milli.
struct ReadingCase {
    std::string name;
    std::string value;
    int status;
    // In each row one of out and err is empty: a reading fills out with status 0, a refusal fills
    // err with status 2.
    std::string out;
    std::string err;
};

void PrintTo(const ReadingCase& c, std::ostream* out) {
    *out << c.name;
}

class CodeReadingTest : public CliTest, public testing::WithParamInterface<ReadingCase> {};

TEST_P(CodeReadingTest, ReadsTheValueAsWritten) {
    const auto& c = GetParam();
    const CliResult result = Run({"code", c.value});
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, c.err);
}

// 10 milliohm is 10 times 0.001, brown black pink, and is the least that four bands show, so 1
// milliohm is refused. An m at the end without a unit is ambiguous and is refused as well, but
// between digits, as in 4m7, it means mega. The bytes \xCE\xA9 are the ohm sign, a Greek omega, in
// UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Readings, CodeReadingTest,
    testing::Values(
        ReadingCase{"MilliohmSign", "10 m\xCE\xA9", 0, "brown black pink gold\n", ""},
        ReadingCase{"MilliohmWord", "10 mohm", 0, "brown black pink gold\n", ""},
        ReadingCase{"MilliohmBelowWhatBandsShow", "1 m\xCE\xA9", 2, "",
                    "4 bands show nothing below R01, so not R001.\n"},
        ReadingCase{"MegaOrMilliWithoutUnit", "10m", 2, "",
                    "\"10m\" could be mega or milli: write 10M for megohm or 10 m\xCE\xA9 for "
                    "milliohm.\n"},
        ReadingCase{"LetterNotationLowerCaseIsMega", "4m7", 0, "yellow violet green gold\n", ""},
        ReadingCase{"MegohmSign", "10 M\xCE\xA9", 0, "brown black blue gold\n", ""},
        ReadingCase{"MegaLetterAtTheEnd", "10M", 0, "brown black blue gold\n", ""},
        ReadingCase{"KiloLowerCase", "4k7", 0, "yellow violet red gold\n", ""},
        ReadingCase{"KiloOhmWordUpperCase", "4.7 KOHM", 0, "yellow violet red gold\n", ""}),
    CaseName<ReadingCase>);

class CodeRefusalTest : public CliTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(CodeRefusalTest, RefusesWithOneSentence) {
    const auto& c = GetParam();
    std::vector<std::string> args{"code"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliResult result = Run(args);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, c.err);
}

// Only the cases with status 64 end in this line; those with status 2 are one sentence without the
// program name.
const std::string kCodeUsage =
    "usage: zorvane-cli code VALUE [--bands 1|3|4|5|6] [--tolerance PCT] [--tcr PPM] [--json]\n";

// Status 2 is for a value or coefficient that the bands cannot show or the command cannot read,
// status 64 for arguments that do not fit the usage line. 0.005 is five whole milliohms and fails
// on R01, the least that four bands show, whereas 0.0001 is a tenth of a milliohm and gets the
// message about whole milliohms instead.
INSTANTIATE_TEST_SUITE_P(
    Requests, CodeRefusalTest,
    testing::Values(
        RefusalCase{"MoreFiguresThanBands",
                    {"4K75", "--bands", "4"},
                    2,
                    "4 bands show 2 significant figures, so not 4K75; the nearest values they "
                    "show are 4K7 and 4K8.\n"},
        RefusalCase{"TooSmall", {"0.005"}, 2, "4 bands show nothing below R01, so not R005.\n"},
        RefusalCase{"NoResistance",
                    {"abc"},
                    2,
                    "\"abc\" is no resistance; write it as 4K7, R47, 4.7k or 4700 ohm.\n"},
        RefusalCase{"FinerThanMilliohms",
                    {"0.0001"},
                    2,
                    "\"0.0001\" is not a whole number of milliohms from 0 to 999 gigaohm.\n"},
        RefusalCase{"UnknownCoefficient",
                    {"1K", "--tcr", "30"},
                    2,
                    "No band colour stands for 30 ppm/K; the coefficients are 1, 5, 10, 15, 20, "
                    "25, 50, 100 or 250.\n"},
        RefusalCase{"TwoBands",
                    {"1K", "--bands", "2"},
                    64,
                    "zorvane-cli: --bands takes 1, 3, 4, 5 or 6, not \"2\"\n" + kCodeUsage},
        RefusalCase{"NoValue", {}, 64, "zorvane-cli: code takes one VALUE, not 0\n" + kCodeUsage},
        RefusalCase{"BadTolerance",
                    {"1K", "--tolerance", "five"},
                    64,
                    "zorvane-cli: --tolerance takes a percentage such as 5 or 0.25, not "
                    "\"five\"\n" +
                        kCodeUsage}),
    CaseName<RefusalCase>);

}  // namespace
}  // namespace zorvane
