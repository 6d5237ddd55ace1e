#pragma once

#include <CLI/CLI.hpp>

#include "cli_context.h"
#include "command_info.h"

namespace zorvane {

// `divider`: the two-resistor voltage divider nearest a ratio or an output voltage.
CommandInfo AddDividerCommand(CLI::App& program, const CliContext& context);

}  // namespace zorvane
