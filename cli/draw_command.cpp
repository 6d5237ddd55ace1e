#include "draw_command.h"

#include <array>
#include <optional>

#include "picture_format.h"
#include "picture_options.h"
#include "resistor_renderer.h"
#include "usage_error.h"

namespace zorvane {

namespace {

constexpr std::array<std::string_view, 5> kOptions = {"--bands", "--tolerance", "--body",
                                                      "--templates", "-o"};

constexpr std::string_view kDetails =
    R"(Draws VALUE as the window's New Value does and writes the picture. VALUE has
R, K or M in place of the decimal point (R47, 4R7, 4K7, 1M2) and is upper-cased
first. Prints the band description, e.g. " Yellow - Violet - Red - Gold".

Options:
  --bands 4|5          the 4-band (default) or the 5-band code
  --tolerance PCT      5 (default) or 10 with 4 bands, 1 (default) or 2 with 5
  --body neutral|blue  the body colour (default neutral)
  --templates DIR      the folder holding the six template pictures
  -o FILE              the picture to write: .bmp in the template's own form, or
                       .png; default: the name Save gives it, in the current
                       folder (4K7_5%.bmp)
)";

void RunDraw(std::span<const std::string> args, const CliContext& context) {
    const auto arguments = ParsedArguments::Parse(args, kOptions);
    const auto& values = arguments.Positionals();
    if (values.size() != 1) {
        throw UsageError(values.empty() ? "draw needs a VALUE" : "draw takes one VALUE");
    }
    const PictureOptions options = ReadPictureOptions(arguments, context.defaultTemplates);
    const auto output = arguments.Value("-o");
    std::optional<PictureFormat> format;
    if (output) {
        format = PictureFormatOfFile(*output);
        if (!format) {
            throw UsageError("-o takes a file ending in .bmp or .png, not \"" + *output + "\"");
        }
    }

    ResistorRenderer renderer(options, "");
    renderer.DrawNewValue(values.front());
    if (output) {
        WritePicture(renderer.Picture(), *output, *format);
    } else {
        renderer.SaveUnderValueName(PictureFormat::Bmp);
    }
    context.out << renderer.Description() << '\n';
}

}  // namespace

const CommandInfo& DrawCommand() {
    static const CommandInfo kCommand{
        "draw",
        "draw one value and write its picture",
        "zorvane-cli draw VALUE [--bands 4|5] [--tolerance PCT] [--body neutral|blue] "
        "[--templates DIR] [-o FILE]",
        kDetails,
        true,
        RunDraw,
    };
    return kCommand;
}

}  // namespace zorvane
