#pragma once

#include <span>
#include <string>

#include "cli_context.h"

namespace zorvane {

// Runs the command the arguments name (everything after the program's name) and returns the
// exit status (see ExitStatus). Every failure is reported on context.err here, in one place.
[[nodiscard]] int RunCommandLine(std::span<const std::string> args, const CliContext& context);

}  // namespace zorvane
