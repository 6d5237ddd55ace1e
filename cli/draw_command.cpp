#include "draw_command.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "picture_format.h"
#include "picture_options.h"
#include "resistor_renderer.h"
#include "usage_error.h"

namespace zorvane {

namespace {

constexpr std::string_view kUsage =
    "zorvane-cli draw VALUE [--bands 4|5] [--tolerance PCT] [--body neutral|blue] "
    "[--templates DIR] [-o FILE]";

constexpr std::string_view kDetails =
    R"(Draws VALUE as the window's New Value does and writes the picture. VALUE has
R, K or M in place of the decimal point (R47, 4R7, 4K7, 1M2) and is upper-cased
first. Prints the band description, e.g. " Yellow - Violet - Red - Gold".
)";

struct DrawArguments {
    std::vector<std::string> values;
    PictureArguments picture;
    std::optional<std::string> output;
};

void RunDraw(const DrawArguments& arguments, const CliContext& context) {
    const auto& values = arguments.values;
    if (values.size() != 1) {
        throw UsageError(values.empty() ? "draw needs a VALUE" : "draw takes one VALUE");
    }
    const PictureOptions options = ReadPictureOptions(arguments.picture, context.defaultTemplates);

    ResistorRenderer renderer(options, "");
    renderer.DrawNewValue(values.front());
    if (arguments.output) {
        WritePicture(renderer.Picture(), *arguments.output,
                     *PictureFormatOfFile(*arguments.output));
    } else {
        renderer.SaveUnderValueName(PictureFormat::Bmp);
    }
    context.out << renderer.Description() << '\n';
}

[[nodiscard]] CLI::Validator PictureFileName() {
    return CLI::Validator(
        [](std::string& file) -> std::string {
            if (PictureFormatOfFile(file)) {
                return {};
            }
            return "takes a file ending in .bmp or .png, not \"" + file + "\"";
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
    command->callback([arguments, &context] { RunDraw(*arguments, context); });
    return {command, kUsage, kDetails, true};
}

}  // namespace zorvane
