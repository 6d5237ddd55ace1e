#pragma once

#include <CLI/CLI.hpp>

#include "cli_context.h"
#include "command_info.h"

namespace zorvane {

// zorvane-cli labels -o FILE.pdf: sheets of drawer labels, one per value, as a PDF.
[[nodiscard]] CommandInfo AddLabelsCommand(CLI::App& program, const CliContext& context);

}  // namespace zorvane
