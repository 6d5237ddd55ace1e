#pragma once

#include <CLI/CLI.hpp>

#include <string_view>

namespace zorvane {

// A command as the program added it: its CLI11 subcommand, the usage line that its help starts
// with and that a wrong command line is answered with, and what its help says it does.
struct CommandInfo {
    CLI::App* app = nullptr;
    std::string_view usage;    // "zorvane-cli draw VALUE [...]"
    std::string_view details;  // paragraphs between the usage line and the options
    bool readsTemplates = false;
};

}  // namespace zorvane
