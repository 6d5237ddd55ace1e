#include "decode_command.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "ascii_case.h"
#include "band_code.h"
#include "code_json.h"
#include "code_texts.h"
#include "colour_words.h"
#include "decode_colours.h"
#include "json_output.h"
#include "refused_input.h"
#include "usage_error.h"

namespace zorvane {

namespace {

constexpr std::string_view kUsage = "zorvane-cli decode COLOUR... [--json]";

constexpr std::string_view kDetails =
    R"(Reads the value that 1, 3, 4, 5 or 6 band colours stand for, first band first.
Prints the value with its tolerance ("4K7  5%"), then the band description.

4 and 5 colours of the window's twelve are read as the window's decode mode
reads them. Pink (x0.001), 1 colour (black: the zero-ohm link), 3 colours (two
digits and a multiplier, 20%) and 6 colours (a temperature coefficient last,
printed after the tolerance) follow IEC 60062 (2016).

Colours, in any letter case: black brown red orange yellow green blue violet
grey (or gray) white gold silver pink. A colour that cannot stand at its band
(black first, gold or silver as a digit, white as a tolerance) is refused,
naming the band, with exit status 2.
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
    // The window's value is a product of doubles (0.47 comes out a hair above); every value of
    // its bands is a whole number of milliohms, so rounding gives the exact one.
    const auto milliohms = static_cast<Milliohms>(std::llround(result.decodedOhms * 1000.0));
    PrintJson(context.out, QJsonObject{
                               {"value", Text(result.decodedValue)},
                               {"ohms", JsonOhms(milliohms)},
                               {"tolerance", Text(ToleranceOf(result))},
                               {"tcr_ppm", QJsonValue(QJsonValue::Null)},
                               {"bands", bands},
                               {"description", Text(result.panel5)},
                           });
}

// The window's decode mode for the four and five colours it has buttons for.
void RunWindowDecode(const std::vector<IecColour>& colours, bool json, const CliContext& context) {
    std::vector<int> indices;
    for (const IecColour colour : colours) {
        indices.push_back(*WindowColourIndex(colour));
    }
    const BandCode code = colours.size() == 4 ? BandCode::FourBand : BandCode::FiveBand;
    const DecodeResult result = DecodeColours(code, indices);
    if (!result.Ok()) {
        throw RefusedInput(result.error);
    }
    if (json) {
        PrintDecodeJson(result, indices, context);
        return;
    }
    context.out << result.panel2 << '\n' << result.panel5 << '\n';
}

void RunIecDecode(const std::vector<IecColour>& colours, bool json, const CliContext& context) {
    const ResistorCode code = DecodeBands(colours);
    if (json) {
        QJsonObject document = CodeJson(code);
        document.insert("description", Text(BandDescription(colours)));
        PrintJson(context.out, document);
        return;
    }
    context.out << CodeValueLine(code) << '\n' << BandDescription(colours) << '\n';
}

void RunDecode(const DecodeArguments& arguments, const CliContext& context) {
    const auto& words = arguments.colours;
    const std::size_t count = words.size();
    if (count != 1 && (count < 3 || count > 6)) {
        throw UsageError("decode takes 1, 3, 4, 5 or 6 colours, not " + std::to_string(count));
    }
    std::vector<IecColour> colours;
    for (const auto& word : words) {
        const auto colour = ColourNamed(word);
        if (!colour) {
            throw UsageError("unknown colour \"" + word + "\"");
        }
        colours.push_back(*colour);
    }
    const bool windowColours = std::none_of(colours.begin(), colours.end(), [](IecColour c) {
        return !WindowColourIndex(c).has_value();
    });
    if ((count == 4 || count == 5) && windowColours) {
        RunWindowDecode(colours, arguments.json, context);
        return;
    }
    RunIecDecode(colours, arguments.json, context);
}

}  // namespace

CommandInfo AddDecodeCommand(CLI::App& program, const CliContext& context) {
    auto arguments = std::make_shared<DecodeArguments>();
    CLI::App* command =
        program.add_subcommand("decode", "read a value from 1, 3, 4, 5 or 6 band colours");
    command->add_option("COLOUR", arguments->colours, "the band colours, first band first")
        ->type_name("");
    command->add_flag(
        "--json", arguments->json,
        "print one JSON document: value, ohms, tolerance, tcr_ppm, bands, description");
    command->callback([arguments, &context] { RunDecode(*arguments, context); });
    return {command, kUsage, kDetails};
}

}  // namespace zorvane
