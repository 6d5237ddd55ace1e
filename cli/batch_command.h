#pragma once

#include <CLI/CLI.hpp>

#include "cli_context.h"
#include "command_info.h"

namespace zorvane {

// zorvane-cli batch: a picture for every value of an E series, as Batch makes them for E24.
[[nodiscard]] CommandInfo AddBatchCommand(CLI::App& program, const CliContext& context);

}  // namespace zorvane
