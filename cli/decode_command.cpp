#include "decode_command.h"

#include <vector>

#include "colour_words.h"
#include "decode_colours.h"
#include "parsed_arguments.h"
#include "refused_input.h"
#include "usage_error.h"

namespace zorvane {

namespace {

constexpr std::string_view kDetails =
    R"(Reads the value that the band colours stand for, first band first, as the
window's decode mode does: 4 colours in the 4-band code, 5 in the 5-band code.
Prints the value with its tolerance ("4K7  5%"), then the band description.

Colours, in any letter case: black brown red orange yellow green blue violet
grey (or gray) white gold silver. A colour that cannot stand at its band (black
first, gold or silver before the multiplier) is refused, naming the band, with
exit status 2.
)";

void RunDecode(std::span<const std::string> args, const CliContext& context) {
    const auto arguments = ParsedArguments::Parse(args, {});
    const auto& words = arguments.Positionals();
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
    context.out << result.panel2 << '\n' << result.panel5 << '\n';
}

}  // namespace

const CommandInfo& DecodeCommand() {
    static const CommandInfo kCommand{
        "decode",
        "read a value from 4 or 5 band colours",
        "zorvane-cli decode COLOUR COLOUR COLOUR COLOUR [COLOUR]",
        kDetails,
        false,
        RunDecode,
    };
    return kCommand;
}

}  // namespace zorvane
