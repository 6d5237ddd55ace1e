#pragma once

#include <CLI/CLI.hpp>

#include "cli_context.h"
#include "command_info.h"

namespace zorvane {

// zorvane-cli table: the colour code table as aligned text.
[[nodiscard]] CommandInfo AddTableCommand(CLI::App& program, const CliContext& context);

}  // namespace zorvane
