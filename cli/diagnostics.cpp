/*
 * Writes messages to the error stream behind the program's name, each passed through
 * WithoutControls first.
 */
#include "diagnostics.h"

#include <sstream>

#include "outside_text.h"

namespace zorvane {
namespace {

constexpr std::string_view kProgram = "zorvane-cli";

}  // namespace

void Diagnostics::Report(const std::string& message) const {
    mErr << kProgram << ": " << WithoutControls(message) << '\n';
}

// Splitting comes before the cleaning, so the line feeds still break the lines. An empty message
// writes nothing, not even the program's name.
void Diagnostics::ReportLines(const std::string& message) const {
    std::istringstream lines(message);
    bool first = true;
    for (std::string line; std::getline(lines, line);) {
        mErr << (first ? std::string(kProgram) + ": " : std::string()) << WithoutControls(line)
             << '\n';
        first = false;
    }
}

void Diagnostics::ReportUsage(const std::string& problem, std::string_view usage) const {
    Report(problem);
    mErr << "usage: " << usage << '\n';
}

}  // namespace zorvane
