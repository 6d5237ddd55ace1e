#pragma once

#include <CLI/CLI.hpp>

#include "cli_context.h"
#include "command_info.h"

namespace zorvane {

// zorvane-cli decode COLOUR...: the value that band colours stand for, as decode mode reads it.
[[nodiscard]] CommandInfo AddDecodeCommand(CLI::App& program, const CliContext& context);

}  // namespace zorvane
