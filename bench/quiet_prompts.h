#pragma once

#include <optional>
#include <string>

#include "user_prompts.h"

namespace zorvane::bench {

// No dialogs: a benchmark must not wait for a user. Messages are counted, since none is expected
// on a measured path and one would mean it took another road.
class QuietPrompts final : public UserPrompts {
  public:
    [[nodiscard]] std::optional<std::string> InputBox(const std::string& /*caption*/,
                                                      const std::string& /*prompt*/,
                                                      const std::string& /*defaultText*/) override {
        return std::nullopt;
    }
    void ErrorMessage(const std::string& text, const std::string& /*caption*/) override {
        ++mMessages;
        mLastMessage = text;
    }

    [[nodiscard]] int Messages() const { return mMessages; }
    [[nodiscard]] const std::string& LastMessage() const { return mLastMessage; }

  private:
    int mMessages = 0;
    std::string mLastMessage;
};

}  // namespace zorvane::bench
