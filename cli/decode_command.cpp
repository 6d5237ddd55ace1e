/*
 * Turns the colour words of a command line into a resistor value and prints it as text or JSON.
 * The parser fills a shared arguments struct; its callback then checks the number of words, looks
 * each one up and passes the colours to the decoder. Nothing is written until the words are
 * checked and the colours decoded, so a refused input leaves no half-printed answer.
 */
#include "decode_command.h"

#include <QJsonObject>
#include <QString>
#include <memory>
#include <vector>

#include "band_code.h"
#include "code_json.h"
#include "code_texts.h"
#include "json_output.h"
#include "usage_error.h"

namespace zorvane {

namespace {

constexpr std::string_view kUsage = "zorvane-cli decode COLOUR... [--json]";

constexpr std::string_view kDetails =
    R"(Reads the value that 1, 3, 4, 5 or 6 band colours stand for, first band first,
by IEC 60062 (2016), as the code command writes them. Prints the value with its
tolerance ("4K7  5%") and, for 6 bands, its temperature coefficient, then the
band description.

1 colour is black, the zero-ohm link; 3 colours are two digits and a
multiplier (20%); 4 colours add a tolerance; 5 have three digits; 6 end in a
temperature coefficient. Multipliers: pink x0.001, silver x0.01, gold x0.1,
black x1 to white x10^9.

Colours, in any letter case: black brown red orange yellow green blue violet
grey (or gray) white gold silver pink. A colour that cannot stand at its band
(black first, gold or silver as a digit, white or pink as a tolerance) is
refused, naming the band, with exit status 2.
)";

struct DecodeArguments {
    std::vector<std::string> colours;
    bool json = false;
};

[[nodiscard]] QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// DecodeBands comes first, before either form of output is begun. The description is made from the
// colours rather than from the decoded code, so both forms show the bands as they were given.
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
    // The single colour is let through by the first test, so the range test need only cover the
    // rest: 2 is below 3 and 7 is above 6, and both are refused.
    if (count != 1 && (count < 3 || count > 6)) {
        throw UsageError("decode takes 1, 3, 4, 5 or 6 colours, not " + std::to_string(count));
    }
    std::vector<IecColour> colours;
    // The order of the words is kept, since a colour's meaning depends on its band. The first
    // unknown word ends the run.
    for (const auto& word : words) {
        const auto colour = ColourNamed(word);
        if (!colour) {
            throw UsageError("unknown colour \"" + word + "\"");
        }
        colours.push_back(*colour);
    }
    RunIecDecode(colours, arguments.json, context);
}

}  // namespace

CommandInfo AddDecodeCommand(CLI::App& program, const CliContext& context) {
    // The options write into this struct and the callback reads it after this function has
    // returned, so the lambda holds its own shared pointer. The context is captured by reference
    // and must outlive the parsing.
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
