#pragma once

#include <CLI/CLI.hpp>

#include "cli_context.h"
#include "command_info.h"

namespace zorvane {

// zorvane-cli smd CODE | --encode VALUE: surface-mount resistor markings.
[[nodiscard]] CommandInfo AddSmdCommand(CLI::App& program, const CliContext& context);

}  // namespace zorvane
