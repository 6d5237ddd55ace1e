/*
 * Registers the art subcommand and, once the command line is parsed, turns a value into a drawn
 * resistor file. The parser fills a shared ArtArguments, which RunArt then checks, encodes into
 * bands, paints and writes. The output name is checked before the value is read, so with both
 * wrong the complaint is about the name.
 */
#include "art_command.h"

#include <QString>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "art_files.h"
#include "band_code_options.h"
#include "band_paints.h"
#include "body_style_name.h"
#include "option_checks.h"
#include "outside_text.h"
#include "platform_error.h"
#include "usage_error.h"
#include "value_argument.h"

namespace zorvane {

namespace {

constexpr std::string_view kUsage =
    "zorvane-cli art VALUE [--bands 1|3|4|5|6] [--tolerance PCT] [--tcr PPM] "
    "[--body neutral|blue] [--width PX] -o FILE";

constexpr std::string_view kDetails =
    R"(Draws the resistor of a value with its colour bands, seen from the side, as a
vector picture: FILE ending in .svg or .pdf, or a PNG on a transparent background
(.png, --width pixels wide, 600 unless given). The bands are the ones the code
command prints for the same options.

Example: zorvane-cli art 4K7 --body blue -o 4k7.svg
)";

// Holds the parsed options; the initial values here are what RunArt sees for options not given.
// The output stays empty until -o appears, which lets RunArt tell a missing name from a given one.
struct ArtArguments {
    std::vector<std::string> values;
    BandCodeOptions code;
    std::string body = "neutral";
    int width = art::kDefaultArtWidth;
    std::optional<std::string> output;
};

void RunArt(const ArtArguments& arguments) {
    if (!arguments.output) {
        throw UsageError("art needs -o FILE");
    }
    const QString path = QString::fromStdString(*arguments.output);
    // The ending of the name alone picks the format, so an unknown one is refused before anything
    // is drawn.
    const auto format = art::ArtFormatOf(path);
    if (!format) {
        throw UsageError("-o takes a file ending in .svg, .pdf or .png, not " +
                         Quoted(*arguments.output));
    }
    const Milliohms value = ReadValueArgument(arguments.values, "art");
    const ResistorCode code = EncodeResistor(value, BandCodeRequestOf(arguments.code));
    // The body name is dereferenced unchecked: it must be "neutral" or "blue", which the default
    // and the choices of --body provide. A word added to that list needs a style in BodyStyleNamed
    // too.
    const art::ResistorArt picture(BandPaints(code.bands), *BodyStyleNamed(arguments.body));
    // Only the writing is wrapped, so a failure there is reported as a PlatformError while errors
    // from reading or encoding the value pass through unchanged.
    try {
        art::WriteArt(path, *format, picture, arguments.width);
    } catch (const std::runtime_error& error) {
        throw PlatformError(error.what());
    }
}

}  // namespace

CommandInfo AddArtCommand(CLI::App& program, const CliContext& /*context*/) {
    // The callback runs after this function has returned, so it holds a share of the arguments the
    // options write into.
    auto arguments = std::make_shared<ArtArguments>();
    CLI::App* command =
        program.add_subcommand("art", "draw the resistor of a value as SVG, PDF or PNG");
    command->add_option("VALUE", arguments->values, "the value, e.g. 4K7 or 4.7k")->type_name("");
    AddBandCodeOptions(*command, arguments->code);
    KeepLastOccurrence(command->add_option("--body", arguments->body, "the body paint")
                           ->type_name("neutral|blue")
                           ->transform(OneOf({"neutral", "blue"})));
    KeepLastOccurrence(
        command->add_option("--width", arguments->width, "the PNG's width in pixels (600)")
            ->type_name("PX")
            ->check(WholeNumber(16, 20000)));
    KeepLastOccurrence(
        command->add_option("-o", arguments->output, "the file to write")->type_name("FILE"));
    command->callback([arguments] { RunArt(*arguments); });
    return {command, kUsage, kDetails, "FILE cannot be written",
            "VALUE cannot be read, or the bands asked for cannot show it"};
}

}  // namespace zorvane
