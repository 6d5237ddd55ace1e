/*
 * Registers the picture options on a command and turns the typed texts into the choices the
 * window's buttons offer. AddPictureOptions binds each option to a field of the arguments, which
 * must therefore still exist when the command line is parsed; ReadPictureOptions runs after that.
 * The tolerance is checked there and not by the parser, since the permitted percentages depend on
 * the band count.
 */
#include "picture_options.h"

#include "image_folder.h"
#include "option_checks.h"
#include "outside_text.h"
#include "usage_error.h"

namespace zorvane {

namespace {

// The percentage a tolerance button stands for, as the saved file's suffix writes it: "_5%"
// gives "5".
[[nodiscard]] std::string TolerancePercent(BandCode code, ToleranceChoice choice) {
    // Drops the leading "_" and the closing "%": "_10%" has four characters, so two are kept from
    // index 1, giving "10".
    const std::string suffix =
        SaveSuffix(choice == ToleranceChoice::First, code == BandCode::FourBand);
    return suffix.substr(1, suffix.size() - 2);
}

[[nodiscard]] ToleranceChoice ReadTolerance(const std::string& text, BandCode code) {
    // One "%" at most is removed, so "5%" matches "5" while "5%%" becomes "5%" and is refused. The
    // comparison is by text, so "5.0" is refused too.
    const std::string percent = text.ends_with('%') ? text.substr(0, text.size() - 1) : text;
    for (const auto choice : {ToleranceChoice::First, ToleranceChoice::Second}) {
        if (percent == TolerancePercent(code, choice)) {
            return choice;
        }
    }
    throw UsageError("--tolerance takes " + TolerancePercent(code, ToleranceChoice::First) +
                     " or " + TolerancePercent(code, ToleranceChoice::Second) + " with " +
                     (code == BandCode::FourBand ? "4" : "5") + " bands, not " + Quoted(text));
}

}  // namespace

void AddPictureOptions(CLI::App& command, PictureArguments& arguments) {
    KeepLastOccurrence(
        command.add_option("--bands", arguments.bands, "the 4-band (default) or the 5-band code")
            ->type_name("4|5")
            ->transform(OneOf({"4", "5"})));
    KeepLastOccurrence(
        command
            .add_option("--tolerance", arguments.tolerance,
                        "5 (default) or 10 with 4 bands, 1 (default) or 2 with 5; \"%\" allowed")
            ->type_name("PCT"));
    KeepLastOccurrence(
        command.add_option("--body", arguments.body, "the body colour (default neutral)")
            ->type_name("neutral|blue")
            ->transform(OneOf({"neutral", "blue"})));
    KeepLastOccurrence(command
                           .add_option("--templates", arguments.templates,
                                       "the folder holding the six template pictures")
                           ->type_name("DIR"));
}

PictureOptions ReadPictureOptions(const PictureArguments& arguments,
                                  const std::filesystem::path& defaultTemplates) {
    PictureOptions options;
    // An absent option compares unequal to "5", so it keeps the four-band default just as "4"
    // does.
    if (arguments.bands == "5") {
        options.bandCode = BandCode::FiveBand;
    }
    // The band code has to be settled before this: "2" is a choice with 5 bands and an error with
    // 4.
    if (arguments.tolerance) {
        options.tolerance = ReadTolerance(*arguments.tolerance, options.bandCode);
    }
    if (arguments.body == "blue") {
        options.body = BodyColour::Blue;
    }
    options.templates = arguments.templates.value_or(defaultTemplates.string());
    return options;
}

}  // namespace zorvane
