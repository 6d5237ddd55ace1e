#pragma once

#include <stdexcept>

namespace zorvane {

// An input that a command cannot read or show: a value, a colour, a line of a file. Its message is
// one sentence for the user, or for draw the text the window shows.
class RefusedInput : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace zorvane
