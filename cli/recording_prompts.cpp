/*
 * Answers an input box with the stored text and holds an error message until it is taken.
 */
#include "recording_prompts.h"

#include <utility>

namespace zorvane {

std::optional<std::string> RecordingPrompts::InputBox(const std::string& /*caption*/,
                                                      const std::string& /*prompt*/,
                                                      const std::string& /*defaultText*/) {
    return mAnswer;
}

void RecordingPrompts::ErrorMessage(const std::string& text, const std::string& /*caption*/) {
    // The first message wins until TakeMessage empties the slot; later ones are dropped.
    if (!mMessage) {
        mMessage = text;
    }
}

std::optional<std::string> RecordingPrompts::TakeMessage() {
    return std::exchange(mMessage, std::nullopt);
}

}  // namespace zorvane
