#pragma once

#include <span>
#include <string>
#include <string_view>

#include "cli_context.h"

namespace zorvane {

// One command of the program: its name, its texts and the function that runs it. The function
// reports a failure by throwing UsageError, RefusedInput or PlatformError.
struct CommandInfo {
    std::string_view name;
    std::string_view summary;  // one line for the program's help
    std::string_view usage;    // "zorvane-cli draw VALUE [...]"
    std::string_view details;  // the rest of the command's help
    bool readsTemplates = false;
    void (*run)(std::span<const std::string> args, const CliContext& context) = nullptr;
};

}  // namespace zorvane
