#include "picture_options.h"

#include <string>

#include "image_folder.h"
#include "usage_error.h"

namespace zorvane {

namespace {

// The percentage a tolerance button stands for, as the saved file's suffix writes it: "_5%"
// gives "5".
[[nodiscard]] std::string TolerancePercent(BandCode code, ToleranceChoice choice) {
    const std::string suffix =
        SaveSuffix(choice == ToleranceChoice::First, code == BandCode::FourBand);
    return suffix.substr(1, suffix.size() - 2);
}

[[nodiscard]] BandCode ReadBandCode(const std::string& text) {
    if (text == "4") {
        return BandCode::FourBand;
    }
    if (text == "5") {
        return BandCode::FiveBand;
    }
    throw UsageError("--bands takes 4 or 5, not \"" + text + "\"");
}

[[nodiscard]] ToleranceChoice ReadTolerance(const std::string& text, BandCode code) {
    const std::string percent = text.ends_with('%') ? text.substr(0, text.size() - 1) : text;
    for (const auto choice : {ToleranceChoice::First, ToleranceChoice::Second}) {
        if (percent == TolerancePercent(code, choice)) {
            return choice;
        }
    }
    throw UsageError("--tolerance takes " + TolerancePercent(code, ToleranceChoice::First) +
                     " or " + TolerancePercent(code, ToleranceChoice::Second) + " with " +
                     (code == BandCode::FourBand ? "4" : "5") + " bands, not \"" + text + "\"");
}

[[nodiscard]] BodyColour ReadBody(const std::string& text) {
    if (text == "neutral") {
        return BodyColour::Neutral;
    }
    if (text == "blue") {
        return BodyColour::Blue;
    }
    throw UsageError("--body takes neutral or blue, not \"" + text + "\"");
}

}  // namespace

PictureOptions ReadPictureOptions(const ParsedArguments& arguments,
                                  const std::filesystem::path& defaultTemplates) {
    PictureOptions options;
    if (const auto bands = arguments.Value("--bands")) {
        options.bandCode = ReadBandCode(*bands);
    }
    if (const auto tolerance = arguments.Value("--tolerance")) {
        options.tolerance = ReadTolerance(*tolerance, options.bandCode);
    }
    if (const auto body = arguments.Value("--body")) {
        options.body = ReadBody(*body);
    }
    options.templates = arguments.Value("--templates").value_or(defaultTemplates.string());
    return options;
}

}  // namespace zorvane
