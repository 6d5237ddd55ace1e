#pragma once

#include <CLI/CLI.hpp>

#include "cli_context.h"
#include "command_info.h"

namespace zorvane {

// `combine TARGET`: the best series-parallel network of 1 to 4 parts for a value.
CommandInfo AddCombineCommand(CLI::App& program, const CliContext& context);

}  // namespace zorvane
