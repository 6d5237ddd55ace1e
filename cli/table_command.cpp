#include "table_command.h"

#include <algorithm>
#include <array>
#include <vector>

#include "band_encoding.h"
#include "colour_tables.h"
#include "colour_words.h"
#include "parsed_arguments.h"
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

void RunTable(std::span<const std::string> args, const CliContext& context) {
    const auto arguments = ParsedArguments::Parse(args, {});
    if (!arguments.Positionals().empty()) {
        throw UsageError("table takes no arguments");
    }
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

}  // namespace

const CommandInfo& TableCommand() {
    static const CommandInfo kCommand{
        "table", "print the colour code table", "zorvane-cli table", kDetails, false, RunTable,
    };
    return kCommand;
}

}  // namespace zorvane
