#include "batch_command.h"

#include <array>

#include "e_series.h"
#include "picture_format.h"
#include "picture_options.h"
#include "progress_bar.h"
#include "resistor_renderer.h"
#include "usage_error.h"
#include "value_notation.h"

namespace zorvane {

namespace {

constexpr std::array<std::string_view, 7> kOptions = {
    "--bands", "--tolerance", "--body", "--templates", "--series", "--dir", "--format"};

constexpr std::string_view kDetails =
    R"(Draws every value of an E series from 1 ohm to 10 megohm and writes each picture
under the name Save gives it, as the window's Batch does for E24.

Options:
  --series NAME        E3, E6, E12, E24 (default: the window's 169 values),
                       E48, E96 or E192; E48, E96 and E192 have three significant digits
                       ("1R00" ... "9M76", "10M") and need --bands 5
  --bands 4|5          the 4-band (default) or the 5-band code
  --tolerance PCT      5 (default) or 10 with 4 bands, 1 (default) or 2 with 5
  --body neutral|blue  the body colour (default neutral)
  --templates DIR      the folder holding the six template pictures
  --dir DIR            the folder to write into, made when missing (default: the
                       current folder)
  --format bmp|png     .bmp in the template's own form (default) or .png

Shows a progress bar on stderr when stderr is a terminal, then prints how many
pictures it wrote and where.
)";

[[nodiscard]] ESeries ReadSeries(const ParsedArguments& arguments) {
    const auto name = arguments.Value("--series");
    if (!name) {
        return ESeries::E24;
    }
    if (const auto series = SeriesNamed(UpperCase(*name))) {
        return *series;
    }
    throw UsageError("--series takes E3, E6, E12, E24, E48, E96 or E192, not \"" + *name + "\"");
}

[[nodiscard]] PictureFormat ReadFormat(const ParsedArguments& arguments) {
    const auto name = arguments.Value("--format");
    if (!name) {
        return PictureFormat::Bmp;
    }
    if (const auto format = PictureFormatNamed(*name)) {
        return *format;
    }
    throw UsageError("--format takes bmp or png, not \"" + *name + "\"");
}

void RunBatch(std::span<const std::string> args, const CliContext& context) {
    const auto arguments = ParsedArguments::Parse(args, kOptions);
    if (!arguments.Positionals().empty()) {
        throw UsageError("batch takes no VALUE, but was given \"" +
                         arguments.Positionals().front() + "\"");
    }
    const PictureOptions options = ReadPictureOptions(arguments, context.defaultTemplates);
    const ESeries series = ReadSeries(arguments);
    // The 4-band code keeps two digits and drops the third: the picture would show another
    // value.
    if (SignificantFigures(series) == 3 && options.bandCode == BandCode::FourBand) {
        throw UsageError(std::string(SeriesName(series)) +
                         " values have three significant digits and need --bands 5");
    }
    const PictureFormat format = ReadFormat(arguments);
    const std::string dir = arguments.Value("--dir").value_or("");
    const std::string imageDir = dir.empty() || dir.ends_with('/') ? dir : dir + '/';

    const auto values = SeriesValues(series);
    ResistorRenderer renderer(options, imageDir);
    {
        ProgressBar bar(context.err, values.size(), context.errIsTerminal);
        for (const auto& value : values) {
            renderer.DrawSeriesValue(value);
            renderer.SaveUnderValueName(format);
            bar.Advance();
        }
    }
    context.out << "Wrote " << values.size() << " pictures to " << (dir.empty() ? "." : dir)
                << '\n';
}

}  // namespace

const CommandInfo& BatchCommand() {
    static const CommandInfo kCommand{
        "batch",
        "write the picture of every value of an E series",
        "zorvane-cli batch [--series E3|E6|E12|E24|E48|E96|E192] [--bands 4|5] [--tolerance PCT] "
        "[--body neutral|blue] [--templates DIR] [--dir DIR] [--format bmp|png]",
        kDetails,
        true,
        RunBatch,
    };
    return kCommand;
}

}  // namespace zorvane
