#include "decode_command.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <memory>
#include <vector>

#include "ascii_case.h"
#include "colour_words.h"
#include "decode_colours.h"
#include "json_output.h"
#include "refused_input.h"
#include "usage_error.h"

namespace zorvane {

namespace {

constexpr std::string_view kUsage = "zorvane-cli decode COLOUR COLOUR COLOUR COLOUR [COLOUR]";

constexpr std::string_view kDetails =
    R"(Reads the value that the band colours stand for, first band first, as the
window's decode mode does: 4 colours in the 4-band code, 5 in the 5-band code.
Prints the value with its tolerance ("4K7  5%"), then the band description.

Colours, in any letter case: black brown red orange yellow green blue violet
grey (or gray) white gold silver. A colour that cannot stand at its band (black
first, gold or silver before the multiplier) is refused, naming the band, with
exit status 2.
)";

struct DecodeArguments {
    std::vector<std::string> colours;
    bool json = false;
};

[[nodiscard]] QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// The value panel ends with two blanks and the tolerance once the last band is in.
[[nodiscard]] std::string ToleranceOf(const DecodeResult& result) {
    const auto blanks = result.panel2.rfind("  ");
    return blanks == std::string::npos ? std::string() : result.panel2.substr(blanks + 2);
}

void PrintDecodeJson(const DecodeResult& result, const std::vector<int>& indices,
                     const CliContext& context) {
    QJsonArray bands;
    for (const int index : indices) {
        bands.append(Text(AsciiLowerCase(ColourWord(index))));
    }
    PrintJson(context.out, QJsonObject{
                               {"value", Text(result.decodedValue)},
                               {"ohms", result.decodedOhms},
                               {"tolerance", Text(ToleranceOf(result))},
                               {"bands", bands},
                               {"description", Text(result.panel5)},
                           });
}

void RunDecode(const DecodeArguments& arguments, const CliContext& context) {
    const auto& words = arguments.colours;
    if (words.size() != 4 && words.size() != 5) {
        throw UsageError("decode takes 4 or 5 colours, not " + std::to_string(words.size()));
    }
    std::vector<int> indices;
    for (const auto& word : words) {
        const auto index = ColourIndexOf(word);
        if (!index) {
            throw UsageError("unknown colour \"" + word + "\"");
        }
        indices.push_back(*index);
    }
    const BandCode code = words.size() == 4 ? BandCode::FourBand : BandCode::FiveBand;
    const DecodeResult result = DecodeColours(code, indices);
    if (!result.Ok()) {
        throw RefusedInput(result.error);
    }
    if (arguments.json) {
        PrintDecodeJson(result, indices, context);
        return;
    }
    context.out << result.panel2 << '\n' << result.panel5 << '\n';
}

}  // namespace

CommandInfo AddDecodeCommand(CLI::App& program, const CliContext& context) {
    auto arguments = std::make_shared<DecodeArguments>();
    CLI::App* command = program.add_subcommand("decode", "read a value from 4 or 5 band colours");
    command->add_option("COLOUR", arguments->colours, "the band colours, first band first")
        ->type_name("");
    command->add_flag("--json", arguments->json,
                      "print one JSON document: value, ohms, tolerance, bands, description");
    command->callback([arguments, &context] { RunDecode(*arguments, context); });
    return {command, kUsage, kDetails};
}

}  // namespace zorvane
