#pragma once

#include <CLI/CLI.hpp>

#include "cli_context.h"
#include "command_info.h"

namespace zorvane {

// zorvane-cli draw VALUE: one picture, as New Value and Save make it.
[[nodiscard]] CommandInfo AddDrawCommand(CLI::App& program, const CliContext& context);

}  // namespace zorvane
