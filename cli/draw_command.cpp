/*
 * Draws one resistor value, writes the picture to a file and prints its band description. RunDraw
 * reads the picture options, lets the renderer draw, and then takes the picture, the value text
 * and the description from that same renderer, so drawing has to come before the rest. The picture
 * is written before any text, so a failed write prints no description. A note about dropped
 * figures goes to the error stream and does not stop the command.
 */
#include "draw_command.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "letter_notation.h"
#include "outside_text.h"
#include "picture_format.h"
#include "picture_options.h"
#include "resistor_renderer.h"
#include "usage_error.h"
#include "value_notation.h"

namespace zorvane {

namespace {

constexpr std::string_view kUsage =
    "zorvane-cli draw VALUE [--bands 4|5] [--tolerance PCT] [--body neutral|blue] "
    "[--templates DIR] [-o FILE]";

constexpr std::string_view kDetails =
    R"(Draws VALUE as the window's New Value does and writes the picture. VALUE has
R, K or M in place of the decimal point (R47, 4R7, 4K7, 1M2) and is upper-cased
first. Prints the band description, e.g. " Yellow - Violet - Red - Gold". As
in the window, the 4-band code draws two figures and the 5-band code three; a
value with more ("4K75" in 4 bands) is drawn with the first of them, and a line
on stderr says so.
)";

struct DrawArguments {
    // A list although one value is wanted, so that RunDraw can count the words and report none or
    // too many in its own sentence.
    std::vector<std::string> values;
    PictureArguments picture;
    std::optional<std::string> output;
};

// The window draws the first figures of a value, two in the 4-band code and three in the
// 5-band code, and drops the rest: a line saying so when the picture shows another value.
[[nodiscard]] std::optional<std::string> DroppedFiguresNote(const std::string& value,
                                                            BandCode code) {
    // The value in hundredths of an ohm, as digits. 4K75 is 4750 ohm, so "475000"; in 4 bands the
    // first two digits are kept and the rest become zeros, "470000", which times 10 is 4,700,000
    // milliohms, or 4K7.
    const std::string hundredths = FigureText(value);
    const std::size_t shown = code == BandCode::FourBand ? 2 : 3;
    // Nothing is lost when the digits are no more than the bands show, or when those past them are
    // all zeros, as in "470000" with two shown. No note is given then.
    if (hundredths.size() <= shown ||
        hundredths.find_first_not_of('0', shown) == std::string::npos) {
        return std::nullopt;
    }
    const std::string drawn =
        hundredths.substr(0, shown) + std::string(hundredths.size() - shown, '0');
    constexpr Milliohms kMilliohmsPerHundredth = 10;
    return std::string(code == BandCode::FourBand ? "4-band code shows two figures: "
                                                  : "5-band code shows three figures: ") +
           Unquoted(value) + " is drawn as " +
           LetterNotation(std::stoll(drawn) * kMilliohmsPerHundredth);
}

void RunDraw(const DrawArguments& arguments, const CliContext& context) {
    const auto& values = arguments.values;
    if (values.size() != 1) {
        throw UsageError(values.empty() ? "draw needs a VALUE" : "draw takes one VALUE");
    }
    // Read before the renderer exists, since the renderer is built from these options, and the
    // band code among them is needed again for the note.
    const PictureOptions options = ReadPictureOptions(arguments.picture, context.defaultTemplates);

    ResistorRenderer renderer(options, "");
    renderer.DrawNewValue(values.front());
    if (arguments.output) {
        // The format comes from the file's ending. Dereferencing it relies on PictureFileName
        // having refused other endings during parsing.
        WritePicture(renderer.Picture(), *arguments.output,
                     *PictureFormatOfFile(*arguments.output));
    } else {
        renderer.SaveUnderValueName(PictureFormat::Bmp);
    }
    // Asks the renderer for the value's text instead of using the typed word, so the note speaks
    // of the value as it was drawn. Writing it to err leaves the description alone on out.
    if (const auto note = DroppedFiguresNote(renderer.ValueText(), options.bandCode)) {
        context.err << "zorvane-cli: " << *note << '\n';
    }
    context.out << renderer.Description() << '\n';
}

// CLI11 takes an empty string from a validator as acceptance and anything else as the error text.
// A bad ending is thus refused while parsing, before anything is drawn.
[[nodiscard]] CLI::Validator PictureFileName() {
    return CLI::Validator(
        [](std::string& file) -> std::string {
            if (PictureFormatOfFile(file)) {
                return {};
            }
            return "takes a file ending in .bmp or .png, not " + Quoted(file);
        },
        "");
}

}  // namespace

CommandInfo AddDrawCommand(CLI::App& program, const CliContext& context) {
    auto arguments = std::make_shared<DrawArguments>();
    CLI::App* command = program.add_subcommand("draw", "draw one value and write its picture");
    command->add_option("VALUE", arguments->values, "the value, e.g. 4K7")->type_name("");
    AddPictureOptions(*command, arguments->picture);
    command
        ->add_option("-o", arguments->output,
                     "the picture to write: .bmp in the template's own form, or .png; default: "
                     "the name Save gives it, in the current folder (4K7_5%.bmp)")
        ->type_name("FILE")
        ->check(PictureFileName())
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    // The arguments are shared with the lambda so that they outlive this function; the context is
    // only referred to and must outlive the parsing.
    command->callback([arguments, &context] { RunDraw(*arguments, context); });
    return {command,
            kUsage,
            kDetails,
            "a template picture cannot be read, or the picture cannot be written",
            "VALUE is refused (the INVALID VALUE message)",
            true};
}

}  // namespace zorvane
