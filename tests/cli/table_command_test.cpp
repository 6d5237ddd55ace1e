/*
 * Checks the table command, which prints the colour code, once as aligned text and once as JSON.
 * Both tests spell out the whole table, so a change to a colour's digit, multiplier, tolerance or
 * coefficient has to be made in both.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <string>
#include <vector>

#include "cli_test_fixture.h"

namespace zorvane {
namespace {

class TableCommandTest : public CliTest {};

// The colour code of IEC 60062 (2016), as code and decode follow it.
TEST_F(TableCommandTest, PrintsTheColourCodeAligned) {
    const CliResult result = Run({"table"});

    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    // The columns are padded by characters, not bytes: the plus-minus sign takes two bytes in
    // UTF-8 but one column, so "±1%" is followed by eight spaces where "-" is followed by ten.
    EXPECT_EQ(result.out,
              "Colour  Digit  Multiplier  Tolerance  Coefficient\n"
              "Black   0      x1          -          250 ppm/K\n"
              "Brown   1      x10         ±1%        100 ppm/K\n"
              "Red     2      x100        ±2%        50 ppm/K\n"
              "Orange  3      x1000       ±0.05%     15 ppm/K\n"
              "Yellow  4      x10^4       ±0.02%     25 ppm/K\n"
              "Green   5      x10^5       ±0.5%      20 ppm/K\n"
              "Blue    6      x10^6       ±0.25%     10 ppm/K\n"
              "Violet  7      x10^7       ±0.1%      5 ppm/K\n"
              "Grey    8      x10^8       ±0.01%     1 ppm/K\n"
              "White   9      x10^9       -          -\n"
              "Silver  -      x0.01       ±10%       -\n"
              "Gold    -      x0.1        ±5%        -\n"
              "Pink    -      x0.001      -          -\n");
}

// The expected JSON of one colour. Digit, tolerance and tcr are QJsonValue so that a row can hold
// either a number or null; the exponent is a plain int because each colour has a multiplier.
struct TableRow {
    std::string colour;
    QJsonValue digit;
    int exponent;
    QJsonValue tolerance;
    QJsonValue tcr;
};

// The same table for scripts: numbers, null where a colour stands for nothing.
TEST_F(TableCommandTest, JsonHoldsEveryColourInTableOrder) {
    const CliResult result = Run({"table", "--json"});
    ASSERT_EQ(result.status, 0) << result.err;
    // Text that is not valid JSON gives an empty object here, which the check of the keys then
    // reports.
    const QJsonObject document =
        QJsonDocument::fromJson(QByteArray::fromStdString(result.out)).object();
    EXPECT_EQ(document.keys(), QStringList{"colours"});
    const QJsonArray colours = document["colours"].toArray();

    // A default QJsonValue is null, which differs from the undefined value of an absent key.
    const QJsonValue none;
    // The exponent is the power of ten in ohms, so silver, x0.01 in the text table, has -2.
    const std::vector<TableRow> rows = {
        {"black", 0, 0, none, 250},       {"brown", 1, 1, 1.0, 100},
        {"red", 2, 2, 2.0, 50},           {"orange", 3, 3, 0.05, 15},
        {"yellow", 4, 4, 0.02, 25},       {"green", 5, 5, 0.5, 20},
        {"blue", 6, 6, 0.25, 10},         {"violet", 7, 7, 0.1, 5},
        {"grey", 8, 8, 0.01, 1},          {"white", 9, 9, none, none},
        {"silver", none, -2, 10.0, none}, {"gold", none, -1, 5.0, none},
        {"pink", none, -3, none, none}};
    ASSERT_EQ(colours.size(), static_cast<qsizetype>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TableRow& row = rows[i];
        const QJsonObject colour = colours[static_cast<qsizetype>(i)].toObject();
        // QJsonObject gives its keys sorted, so this list is alphabetical and says nothing about
        // the order in the output.
        EXPECT_EQ(colour.keys(), (QStringList{"colour", "digit", "multiplier_exponent", "tcr_ppm",
                                              "tolerance_percent"}));
        EXPECT_EQ(colour["colour"].toString().toStdString(), row.colour);
        EXPECT_EQ(colour["digit"], row.digit) << row.colour;
        // toInt gives 0 for a value that is no number, which would pass for black, whose exponent
        // is 0.
        EXPECT_TRUE(colour["multiplier_exponent"].isDouble()) << row.colour;
        EXPECT_EQ(colour["multiplier_exponent"].toInt(), row.exponent) << row.colour;
        EXPECT_EQ(colour["tolerance_percent"], row.tolerance) << row.colour;
        EXPECT_EQ(colour["tcr_ppm"], row.tcr) << row.colour;
    }
}

}  // namespace
}  // namespace zorvane
