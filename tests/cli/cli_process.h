#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace zorvane {

// What a run of the program left: its exit status (-1 when it did not exit normally) and what
// it printed.
struct CliResult {
    int status = -1;
    std::string out;
    std::string err;
};

using Environment = std::vector<std::pair<std::string, std::string>>;

// Runs the zorvane-cli built beside these tests in `workFolder` and waits for it. Its output goes
// to files outside that folder, so the folder holds only what the program wrote. The template
// variable is taken out of its environment unless `environment` sets it.
[[nodiscard]] CliResult RunCli(const std::vector<std::string>& args,
                               const std::filesystem::path& workFolder,
                               const Environment& environment = {});

}  // namespace zorvane
