#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zorvane {

// The language the windows speak, from the desktop's languages in their order of preference
// ("de-DE", "fr", "en-US") and the languages the program is translated into ("de", "fr"). The
// first preference that is English, C or translated decides; nothing means English.
[[nodiscard]] std::optional<std::string> ChosenLanguage(const std::vector<std::string>& preferred,
                                                        const std::vector<std::string>& translated);

}  // namespace zorvane
