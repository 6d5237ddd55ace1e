#pragma once

#include <optional>
#include <string>
#include <utility>

#include "user_prompts.h"

namespace zorvane {

// The window's dialogs without a window: the input box answers with the value given on the
// command line, and the message box keeps its text for the caller to report.
class RecordingPrompts final : public UserPrompts {
  public:
    void SetAnswer(std::string answer) { mAnswer = std::move(answer); }

    [[nodiscard]] std::optional<std::string> InputBox(const std::string& caption,
                                                      const std::string& prompt,
                                                      const std::string& defaultText) override;
    void ErrorMessage(const std::string& text, const std::string& caption) override;

    // The text of the first message box since the last call, if any box was shown.
    [[nodiscard]] std::optional<std::string> TakeMessage();

  private:
    std::optional<std::string> mAnswer;
    std::optional<std::string> mMessage;
};

}  // namespace zorvane
