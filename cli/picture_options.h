#pragma once

#include <array>
#include <filesystem>
#include <string_view>

#include "colour_types.h"
#include "main_window_state.h"
#include "parsed_arguments.h"

namespace zorvane {

// The window's option buttons as the drawing commands take them.
struct PictureOptions {
    BandCode bandCode = BandCode::FourBand;
    ToleranceChoice tolerance = ToleranceChoice::First;
    BodyColour body = BodyColour::Neutral;
    std::filesystem::path templates;
};

inline constexpr std::array<std::string_view, 4> kPictureOptionNames = {"--bands", "--tolerance",
                                                                        "--body", "--templates"};

// Reads --bands 4|5, --tolerance (5 or 10 with 4 bands, 1 or 2 with 5 bands, "%" allowed),
// --body neutral|blue and --templates DIR; absent options keep the window's start-up choice.
// Throws UsageError for any other value.
[[nodiscard]] PictureOptions ReadPictureOptions(const ParsedArguments& arguments,
                                                const std::filesystem::path& defaultTemplates);

}  // namespace zorvane
