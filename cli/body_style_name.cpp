/*
 * Matches the two style names by exact text, so "Blue" or an empty string gives nothing.
 */
#include "body_style_name.h"

namespace zorvane {

std::optional<art::BodyStyle> BodyStyleNamed(const std::string& name) {
    if (name == "neutral") {
        return art::BodyStyle::Neutral;
    }
    if (name == "blue") {
        return art::BodyStyle::Blue;
    }
    return std::nullopt;
}

}  // namespace zorvane
