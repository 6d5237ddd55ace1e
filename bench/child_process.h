#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace zorvane::bench {

struct ChildCommand {
    std::filesystem::path program;
    std::vector<std::string> arguments;
    std::filesystem::path workingFolder;           // empty: ours
    std::map<std::string, std::string> variables;  // set or replaced in our environment
};

struct ChildRun {
    double seconds = 0;           // from just before the start to the moment it was reaped
    long peakKib = 0;             // its peak resident set, as `time -v` reports it
    std::int64_t startNanos = 0;  // the start on the monotonic clock all processes share
    std::string output;           // what it wrote to standard output
};

// Runs the program to its end, keeping its standard output and throwing its errors away. Throws
// std::runtime_error when it cannot be started or does not exit with status 0.
[[nodiscard]] ChildRun RunChild(const ChildCommand& command);

}  // namespace zorvane::bench
