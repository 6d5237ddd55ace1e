#pragma once

#include <CLI/CLI.hpp>

#include <string_view>

namespace zorvane {

// A command as the program added it: its CLI11 subcommand, the usage line that its help starts
// with and that a wrong command line is answered with, what its help says it does, and which exit
// statuses beyond 0 and 64 it can end with, in its own words ("" where it cannot).
struct CommandInfo {
    CLI::App* app = nullptr;
    std::string_view usage;        // "zorvane-cli draw VALUE [...]"
    std::string_view details;      // paragraphs between the usage line and the options
    std::string_view fileFailure;  // when it exits with 1
    std::string_view refusal;      // when it exits with 2
    bool readsTemplates = false;
};

}  // namespace zorvane
