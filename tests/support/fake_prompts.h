/*
 * Replaces the user's dialogs in tests. A test queues answers first, runs the code that prompts,
 * then reads what was asked and reported; the three input records grow together, so one index
 * describes one call.
 */
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "user_prompts.h"

namespace zorvane {

// Scripted answers for the input box and a record of every message box.
class FakePrompts final : public UserPrompts {
  public:
    struct Message {
        std::string text;
        std::string caption;
    };

    std::optional<std::string> InputBox(const std::string& caption, const std::string& prompt,
                                        const std::string& defaultText) override {
        inputCaptions.push_back(caption);
        inputPrompts.push_back(prompt);
        inputDefaults.push_back(defaultText);
        // An unscripted prompt gets no answer, just like a queued nullopt, and is still recorded.
        if (answers.empty()) {
            return std::nullopt;
        }
        // Copied before pop_front destroys the element.
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }

    void ErrorMessage(const std::string& text, const std::string& caption) override {
        messages.push_back({text, caption});
    }

    std::deque<std::optional<std::string>> answers;
    std::vector<std::string> inputCaptions;
    std::vector<std::string> inputPrompts;
    std::vector<std::string> inputDefaults;
    std::vector<Message> messages;
};

}  // namespace zorvane
