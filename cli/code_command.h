#pragma once

#include <CLI/CLI.hpp>

#include "cli_context.h"
#include "command_info.h"

namespace zorvane {

// zorvane-cli code VALUE: the colour bands of a value, 1 to 6 bands.
[[nodiscard]] CommandInfo AddCodeCommand(CLI::App& program, const CliContext& context);

}  // namespace zorvane
