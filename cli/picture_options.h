#pragma once

#include <CLI/CLI.hpp>

#include <filesystem>
#include <optional>
#include <string>

#include "colour_types.h"
#include "main_window_state.h"

namespace zorvane {

// The window's option buttons as the drawing commands take them.
struct PictureOptions {
    BandCode bandCode = BandCode::FourBand;
    ToleranceChoice tolerance = ToleranceChoice::First;
    BodyColour body = BodyColour::Neutral;
    std::filesystem::path templates;
};

// The picture options as typed; absent ones keep the window's start-up choice.
struct PictureArguments {
    std::optional<std::string> bands;
    std::optional<std::string> tolerance;
    std::optional<std::string> body;
    std::optional<std::string> templates;
};

// Adds --bands 4|5, --tolerance PCT, --body neutral|blue and --templates DIR to a command.
void AddPictureOptions(CLI::App& command, PictureArguments& arguments);

// The options the arguments choose. The tolerance must be one the band count offers (5 or 10
// with 4 bands, 1 or 2 with 5 bands, "%" allowed); throws UsageError otherwise.
[[nodiscard]] PictureOptions ReadPictureOptions(const PictureArguments& arguments,
                                                const std::filesystem::path& defaultTemplates);

}  // namespace zorvane
