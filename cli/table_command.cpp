#include "table_command.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "ascii_case.h"
#include "band_encoding.h"
#include "colour_tables.h"
#include "colour_words.h"
#include "json_output.h"
#include "usage_error.h"

namespace zorvane {

namespace {

constexpr std::string_view kDetails =
    R"(Prints the colour code table: each colour's digit, multiplier and tolerance,
"-" where the colour has none.
)";

constexpr std::size_t kColumns = 4;
using Row = std::array<std::string, kColumns>;

// The power of ten each colour multiplies by, read off the encoder so the table shows what the
// pictures draw: in the 4-band code, "10" followed by n zeros (hundredths of an ohm) has the
// multiplier 10^(n - 2).
[[nodiscard]] std::array<int, kColourCount> MultiplierExponents() {
    std::array<int, kColourCount> exponents{};
    for (int zeros = 0; zeros < kColourCount; ++zeros) {
        const auto bands = EncodeBands("10" + std::string(static_cast<std::size_t>(zeros), '0'),
                                       BandCode::FourBand);
        exponents[static_cast<std::size_t>(bands.back())] = zeros - 2;
    }
    return exponents;
}

[[nodiscard]] std::vector<Row> TableRows() {
    std::vector<Row> rows{{"Colour", "Digit", "Multiplier", "Tolerance"}};
    const auto exponents = MultiplierExponents();
    for (int index = 0; index < kColourCount; ++index) {
        rows.push_back({
            ColourWord(index),
            index < kSilver ? std::to_string(index) : "-",
            "x10^" + std::to_string(exponents[static_cast<std::size_t>(index)]),
            std::string(StandardTolerance(index).value_or("-")),
        });
    }
    return rows;
}

struct TableArguments {
    bool json = false;
    std::vector<std::string> surplus;
};

void PrintTableJson(const CliContext& context) {
    const auto exponents = MultiplierExponents();
    QJsonArray colours;
    for (int index = 0; index < kColourCount; ++index) {
        const auto tolerance = StandardTolerance(index);
        colours.append(QJsonObject{
            {"colour", QString::fromStdString(AsciiLowerCase(ColourWord(index)))},
            {"digit", index < kSilver ? QJsonValue(index) : QJsonValue()},
            {"multiplier_exponent", exponents[static_cast<std::size_t>(index)]},
            {"tolerance", tolerance
                              ? QJsonValue(QString::fromUtf8(tolerance->data(), tolerance->size()))
                              : QJsonValue()},
        });
    }
    PrintJson(context.out, QJsonObject{{"colours", colours}});
}

void PrintTableText(const CliContext& context) {
    const auto rows = TableRows();
    std::array<std::size_t, kColumns> widths{};
    for (const auto& row : rows) {
        for (std::size_t column = 0; column < kColumns; ++column) {
            widths[column] = std::max(widths[column], row[column].size());
        }
    }
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t column = 0; column + 1 < kColumns; ++column) {
            line += row[column] + std::string(widths[column] - row[column].size() + 2, ' ');
        }
        context.out << line << row.back() << '\n';
    }
}

void RunTable(const TableArguments& arguments, const CliContext& context) {
    if (!arguments.surplus.empty()) {
        throw UsageError("table takes no arguments");
    }
    if (arguments.json) {
        PrintTableJson(context);
    } else {
        PrintTableText(context);
    }
}

}  // namespace

CommandInfo AddTableCommand(CLI::App& program, const CliContext& context) {
    auto arguments = std::make_shared<TableArguments>();
    CLI::App* command = program.add_subcommand("table", "print the colour code table");
    command->add_flag("--json", arguments->json,
                      "print one JSON document: each colour's digit, multiplier exponent and "
                      "tolerance (null where it has none)");
    // Not shown in the help: an argument given by mistake is refused by name.
    command->add_option("SURPLUS", arguments->surplus)->group("");
    command->callback([arguments, &context] { RunTable(*arguments, context); });
    return {command, "zorvane-cli table", kDetails};
}

}  // namespace zorvane
