#pragma once

#include <CLI/CLI.hpp>

#include "cli_context.h"
#include "command_info.h"

namespace zorvane {

// zorvane-cli art VALUE -o FILE: the resistor of a value as an SVG, PDF or PNG picture.
[[nodiscard]] CommandInfo AddArtCommand(CLI::App& program, const CliContext& context);

}  // namespace zorvane
