#pragma once

#include <cstddef>
#include <ostream>
#include <string_view>

namespace zorvane {

// A one-line bar redrawn in place ("\r") as the pictures of a batch are written. A disabled bar
// writes nothing, so redirected output stays free of control characters.
class ProgressBar {
  public:
    ProgressBar(std::ostream& out, std::size_t total, bool enabled);
    // Ends the line the bar was drawn on, also when the batch stops early.
    ~ProgressBar();
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    void Advance();
    // Names the step that follows the last advance, such as the flush that ends a batch.
    void ShowLastStep(std::string_view step);

  private:
    void Draw(std::string_view step = {}) const;

    std::ostream& mOut;
    std::size_t mTotal;
    std::size_t mDone = 0;
    bool mEnabled;
};

}  // namespace zorvane
