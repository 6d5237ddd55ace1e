/*
 * Adds the code subcommand and runs it: CLI11 fills one CodeArguments while parsing, then calls
 * back into RunCode, which reads the value, encodes it as bands and prints either a JSON document
 * or one line of words. A value or a request that cannot be met leaves as an exception rather than
 * a return value, and no output is written before the encoding has succeeded.
 */
#include "code_command.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "band_code.h"
#include "band_code_options.h"
#include "code_json.h"
#include "code_texts.h"
#include "json_output.h"
#include "option_checks.h"
#include "value_argument.h"

namespace zorvane {

namespace {

constexpr std::string_view kUsage =
    "zorvane-cli code VALUE [--bands 1|3|4|5|6] [--tolerance PCT] [--tcr PPM] [--json]";

constexpr std::string_view kDetails =
    R"(Prints the colour bands of a value, first band first, lower case, on one line
(so they can be given to decode), by IEC 60062 (2016): pink x0.001, silver
x0.01, gold x0.1, black to white x1 to x10^9.

VALUE is the letter notation ("4K7", "R47", "0R", "1G5", any case) or a number
with an optional k, M or G and an optional unit ("4.7k", "470", "2.2 MΩ").
Before a unit a lower-case m is milli ("10 mΩ" is 0.01 ohm); without one it is
mega in the letter notation ("4m7"), and "10m" is refused as either.

Without --bands: 1 band for zero, 6 bands with --tcr, 3 bands for 20%, 5 bands
for 2% or tighter, else the fewest of 4 and 5 that show the value (5 for three
significant figures, and from 100G up). Default tolerance: 5% with 4 bands, 1%
with 5 and 6. A value the bands cannot show
exactly is refused (exit status 2), naming the nearest values they can show.

Tolerances (%): 0.01 grey, 0.02 yellow, 0.05 orange, 0.1 violet, 0.25 blue,
0.5 green, 1 brown, 2 red, 5 gold, 10 silver, 20 no band.
Coefficients (ppm/K): 1 grey, 5 violet, 10 blue, 15 orange, 20 green,
25 yellow, 50 red, 100 brown, 250 black.
)";

struct CodeArguments {
    // A vector, so CLI11 takes any number of words here and a count other than one reaches
    // ReadValueArgument instead of failing in the parser.
    std::vector<std::string> values;
    BandCodeOptions code;
    bool json = false;
};

void RunCode(const CodeArguments& arguments, const CliContext& context) {
    const Milliohms value = ReadValueArgument(arguments.values, "code");
    const ResistorCode code = EncodeResistor(value, BandCodeRequestOf(arguments.code));
    if (arguments.json) {
        PrintJson(context.out, CodeJson(code));
        return;
    }
    context.out << BandWordsLine(code.bands) << '\n';
}

}  // namespace

CommandInfo AddCodeCommand(CLI::App& program, const CliContext& context) {
    // The options keep references into this object and fill it after this function has returned.
    // The callback's copy of the pointer keeps it alive that long; a local variable would dangle.
    auto arguments = std::make_shared<CodeArguments>();
    CLI::App* command = program.add_subcommand("code", "print the colour bands of a value");
    command->add_option("VALUE", arguments->values, "the value, e.g. 4K7 or 4.7k")->type_name("");
    AddBandCodeOptions(*command, arguments->code);
    command->add_flag("--json", arguments->json,
                      "print one JSON document: ohms, value, bands, tolerance, tcr_ppm");
    // The context is captured by reference, so it must outlive the parse that runs this callback.
    command->callback([arguments, &context] { RunCode(*arguments, context); });
    return {command, kUsage, kDetails};
}

}  // namespace zorvane
