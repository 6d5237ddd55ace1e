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

// The resistor colour code; multipliers as powers of ten.
TEST_F(TableCommandTest, PrintsTheColourCodeAligned) {
    const CliResult result = Run({"table"});

    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out,
              "Colour  Digit  Multiplier  Tolerance\n"
              "Black   0      x10^0       -\n"
              "Brown   1      x10^1       1%\n"
              "Red     2      x10^2       2%\n"
              "Orange  3      x10^3       -\n"
              "Yellow  4      x10^4       -\n"
              "Green   5      x10^5       0.5%\n"
              "Blue    6      x10^6       0.25%\n"
              "Violet  7      x10^7       0.1%\n"
              "Grey    8      x10^8       0.05%\n"
              "White   9      x10^9       -\n"
              "Silver  -      x10^-2      10%\n"
              "Gold    -      x10^-1      5%\n");
}

// The same table for scripts: null where a colour has no digit or no tolerance.
TEST_F(TableCommandTest, JsonHoldsEveryColourInTableOrder) {
    const CliResult result = Run({"table", "--json"});
    ASSERT_EQ(result.status, 0) << result.err;
    const QJsonArray colours = QJsonDocument::fromJson(QByteArray::fromStdString(result.out))
                                   .object()["colours"]
                                   .toArray();

    const std::vector<std::string> names = {"black", "brown",  "red",  "orange", "yellow", "green",
                                            "blue",  "violet", "grey", "white",  "silver", "gold"};
    const std::vector<int> exponents = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -2, -1};
    const std::vector<QJsonValue> tolerances = {
        QJsonValue(),        QJsonValue("1%"),   QJsonValue("2%"),    QJsonValue(),
        QJsonValue(),        QJsonValue("0.5%"), QJsonValue("0.25%"), QJsonValue("0.1%"),
        QJsonValue("0.05%"), QJsonValue(),       QJsonValue("10%"),   QJsonValue("5%")};
    ASSERT_EQ(colours.size(), 12);
    for (qsizetype i = 0; i < colours.size(); ++i) {
        const auto index = static_cast<std::size_t>(i);
        const QJsonObject colour = colours[i].toObject();
        EXPECT_EQ(colour["colour"].toString().toStdString(), names[index]);
        EXPECT_EQ(colour["digit"], i < 10 ? QJsonValue(static_cast<int>(i)) : QJsonValue())
            << names[index];
        EXPECT_EQ(colour["multiplier_exponent"].toInt(), exponents[index]) << names[index];
        EXPECT_EQ(colour["tolerance"], tolerances[index]) << names[index];
    }
}

}  // namespace
}  // namespace zorvane
