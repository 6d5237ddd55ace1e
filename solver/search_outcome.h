#pragma once

#include <optional>
#include <stdexcept>
#include <utility>

namespace zorvane {

// How a search that can be stopped ended: with its whole answer, or stopped before it had one.
// A stopped search hands back nothing at all, so no half-finished answer can be shown; a caller
// that runs searches on another thread drops it as it drops any answer it no longer wants.
template <typename Answer>
class SearchOutcome {
  public:
    [[nodiscard]] static SearchOutcome Stopped() { return SearchOutcome(); }
    explicit SearchOutcome(Answer answer) : mAnswer(std::move(answer)) {}

    [[nodiscard]] bool WasStopped() const { return !mAnswer.has_value(); }

    // The answer; std::logic_error when the search was stopped.
    [[nodiscard]] const Answer& Value() const& {
        EnsureAnswered();
        return *mAnswer;
    }
    [[nodiscard]] Answer Value() && {
        EnsureAnswered();
        return std::move(*mAnswer);
    }

  private:
    SearchOutcome() = default;

    void EnsureAnswered() const {
        if (!mAnswer) {
            throw std::logic_error("a stopped search has no answer");
        }
    }

    std::optional<Answer> mAnswer;
};

}  // namespace zorvane
