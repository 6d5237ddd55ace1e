#pragma once

#include <optional>
#include <string>

#include "body_style.h"

namespace zorvane {

// "neutral" or "blue" as the body style of the art; nothing for any other word.
[[nodiscard]] std::optional<art::BodyStyle> BodyStyleNamed(const std::string& name);

}  // namespace zorvane
