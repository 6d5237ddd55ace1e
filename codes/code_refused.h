#pragma once

#include <stdexcept>
#include <string>

namespace zorvane {

// A value or a code that the resistor codes cannot show or read. what() is one sentence for the
// user, saying what was wrong and, where there is one, what would do instead.
class CodeRefused : public std::runtime_error {
  public:
    explicit CodeRefused(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace zorvane
