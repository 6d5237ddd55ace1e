/*
 * Prints the colour code table, either as aligned text or as one JSON document. Both forms walk
 * kAllIecColours and ask the same lookup functions, so they list the same colours in the same
 * order. The text form builds all its rows first, because a column's width is known only after its
 * longest cell. A property the colour lacks is "-" in the text and null in the JSON.
 */
#include "table_command.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "band_meaning.h"
#include "iec_colour.h"
#include "json_output.h"
#include "usage_error.h"

namespace zorvane {

namespace {

constexpr std::string_view kDetails =
    R"(Prints the colour code table of IEC 60062 (2016), which code and decode follow:
each colour's digit, multiplier, tolerance and temperature coefficient, "-"
where the colour has none. (The window shows its own, older table.)
)";

// Row, the heading and the width array share this count, so a new column needs a change here and
// in TableRows.
constexpr std::size_t kColumns = 5;
using Row = std::array<std::string, kColumns>;

// `text` is called only when there is a value, so the formatting functions never have to handle an
// absent one.
template <typename T, typename Text>
[[nodiscard]] std::string OrDash(const std::optional<T>& value, Text text) {
    return value ? text(*value) : std::string("-");
}

[[nodiscard]] std::vector<Row> TableRows() {
    // The headings are an ordinary first row, so they count towards the column widths too.
    std::vector<Row> rows{{"Colour", "Digit", "Multiplier", "Tolerance", "Coefficient"}};
    for (const IecColour colour : kAllIecColours) {
        rows.push_back({
            ColourName(colour),
            OrDash(DigitOf(colour), [](int digit) { return std::to_string(digit); }),
            MultiplierText(MultiplierExponent(colour)),
            OrDash(ToleranceOf(colour), ToleranceBandText),
            OrDash(TcrOf(colour), TcrText),
        });
    }
    return rows;
}

// Characters, not bytes: "±" takes two bytes in UTF-8 and one place on the terminal.
[[nodiscard]] std::size_t Width(std::string_view text) {
    // In UTF-8 each byte after a character's first has 10 as its top bits, so masking with 0xC0
    // leaves 0x80 and the byte is not counted. "±5" is the bytes C2 B1 35: B1 is skipped, and the
    // width is 2.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The key stays in the object with null as its value. The overload for int below keeps whole
// numbers from passing through double.
[[nodiscard]] QJsonValue JsonOrNull(const std::optional<double>& value) {
    return value ? QJsonValue(*value) : QJsonValue();
}

[[nodiscard]] QJsonValue JsonOrNull(const std::optional<int>& value) {
    return value ? QJsonValue(*value) : QJsonValue();
}

// Stray words are collected in `surplus` so that RunTable can refuse them with its own sentence.
struct TableArguments {
    bool json = false;
    std::vector<std::string> surplus;
};

void PrintTableJson(const CliContext& context) {
    QJsonArray colours;
    for (const IecColour colour : kAllIecColours) {
        const std::string_view word = ColourWord(colour);
        colours.append(QJsonObject{
            {"colour", QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size()))},
            {"digit", JsonOrNull(DigitOf(colour))},
            {"multiplier_exponent", MultiplierExponent(colour)},
            {"tolerance_percent", JsonOrNull(ToleranceOf(colour))},
            {"tcr_ppm", JsonOrNull(TcrOf(colour))},
        });
    }
    PrintJson(context.out, QJsonObject{{"colours", colours}});
}

void PrintTableText(const CliContext& context) {
    const auto rows = TableRows();
    // The braces set the widths to zero, which the maximum below starts from.
    std::array<std::size_t, kColumns> widths{};
    for (const auto& row : rows) {
        for (std::size_t column = 0; column < kColumns; ++column) {
            widths[column] = std::max(widths[column], Width(row[column]));
        }
    }
    for (const auto& row : rows) {
        std::string line;
        // The last column is left out and added unpadded, so no line gets padding at its end.
        for (std::size_t column = 0; column + 1 < kColumns; ++column) {
            // Padding goes by Width and not by size(), or a cell with "±" would get one blank too
            // few. Two blanks separate the columns: in a column 5 wide, a cell of one character
            // gets 5 - 1 + 2 = 6.
            line += row[column] + std::string(widths[column] - Width(row[column]) + 2, ' ');
        }
        context.out << line << row.back() << '\n';
    }
}

void RunTable(const TableArguments& arguments, const CliContext& context) {
    // Checked before either form prints, so a mistyped call writes no table.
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
    // The callback shares ownership, because it runs during parsing, after this function has
    // returned.
    auto arguments = std::make_shared<TableArguments>();
    CLI::App* command = program.add_subcommand("table", "print the colour code table");
    command->add_flag("--json", arguments->json,
                      "print one JSON document: each colour's digit, multiplier_exponent, "
                      "tolerance_percent and tcr_ppm (null where it has none)");
    // Not shown in the help: an argument given by mistake is refused by name.
    command->add_option("SURPLUS", arguments->surplus)->group("");
    command->callback([arguments, &context] { RunTable(*arguments, context); });
    return {command, "zorvane-cli table [--json]", kDetails};
}

}  // namespace zorvane
