#pragma once

#include <stdexcept>

#include "exit_status.h"

namespace zorvane {

// A command that went on past its failures, reporting each as it met it: all that is left to do
// is to exit with the status of the worst.
class ReportedFailure : public std::runtime_error {
  public:
    explicit ReportedFailure(ExitStatus status)
        : std::runtime_error("failures reported"), mStatus(status) {}

    [[nodiscard]] ExitStatus Status() const { return mStatus; }

  private:
    ExitStatus mStatus;
};

}  // namespace zorvane
