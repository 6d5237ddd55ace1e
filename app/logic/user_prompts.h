#pragma once

#include <optional>
#include <string>

namespace zorvane {

// How the main window's logic reaches the user: the windows supply the real dialogs, tests a
// recording fake with scripted answers.
class UserPrompts {
  public:
    virtual ~UserPrompts() = default;

    // The modal input box; nothing when the user cancels or closes it.
    [[nodiscard]] virtual std::optional<std::string> InputBox(const std::string& caption,
                                                              const std::string& prompt,
                                                              const std::string& defaultText) = 0;
    // A modal box with the error icon and one OK button.
    virtual void ErrorMessage(const std::string& text, const std::string& caption) = 0;
};

}  // namespace zorvane
