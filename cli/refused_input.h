#pragma once

#include <stdexcept>

namespace zorvane {

// A value or a colour list that the drawing or decoding refuses. Its message is the text the
// window would show for it.
class RefusedInput : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace zorvane
