#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace zorvane {

// Every diagnostic goes out here: the program's name first, and no character of outside text
// that could drive the terminal, whatever the message holds.
class Diagnostics {
  public:
    explicit Diagnostics(std::ostream& err) : mErr(err) {}

    // A message of one line.
    void Report(const std::string& message) const;

    // A message of several lines (the window's text for a refused value); the first starts with
    // the program's name.
    void ReportLines(const std::string& message) const;

    // A wrong command line: the problem, then the usage line of the command it was meant for.
    void ReportUsage(const std::string& problem, std::string_view usage) const;

  private:
    std::ostream& mErr;
};

}  // namespace zorvane
