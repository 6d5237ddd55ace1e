#pragma once

#include <CLI/CLI.hpp>

#include "cli_context.h"
#include "command_info.h"

namespace zorvane {

// zorvane-cli photo FILE...: the likeliest readings of the resistor each photo shows.
[[nodiscard]] CommandInfo AddPhotoCommand(CLI::App& program, const CliContext& context);

}  // namespace zorvane
