#pragma once

#include <functional>

#include "user_prompts.h"

class QWidget;

namespace zorvane {

// The real dialogs: the input box and the error message boxes. Before any dialog appears the
// window is brought up to date, so the user sees what the handler did so far.
class QtUserPrompts final : public UserPrompts {
  public:
    QtUserPrompts(QWidget* owner, std::function<void()> beforeDialog);

    [[nodiscard]] std::optional<std::string> InputBox(const std::string& caption,
                                                      const std::string& prompt,
                                                      const std::string& defaultText) override;
    void ErrorMessage(const std::string& text, const std::string& caption) override;

  private:
    QWidget* mOwner;
    std::function<void()> mBeforeDialog;
};

}  // namespace zorvane
