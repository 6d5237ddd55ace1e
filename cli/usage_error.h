#pragma once

#include <stdexcept>

namespace zorvane {

// A command line that does not fit the command: unknown options, missing or surplus arguments,
// option values out of range. Its message says what is wrong; the usage line is added where it
// is reported.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace zorvane
