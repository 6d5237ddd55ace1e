#pragma once

#include <CLI/CLI.hpp>

#include "cli_context.h"
#include "command_info.h"

namespace zorvane {

// zorvane-cli nearest VALUE: the nearest standard value of an E series and its bands.
[[nodiscard]] CommandInfo AddNearestCommand(CLI::App& program, const CliContext& context);

}  // namespace zorvane
