/*
 * Picks the interface language by reducing each preferred name to its lower-case language part and
 * stopping at the first that is English or translated.
 */
#include "language_choice.h"

#include <algorithm>
#include <cctype>

namespace zorvane {

namespace {

// "de-DE", "de_DE.UTF-8" and "DE" all name German.
std::string LanguagePart(const std::string& name) {
    std::string language = name.substr(0, name.find_first_of("-_.@"));
    // tolower needs a value in the unsigned char range, hence the parameter type.
    std::transform(language.begin(), language.end(), language.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return language;
}

}  // namespace

std::optional<std::string> ChosenLanguage(const std::vector<std::string>& preferred,
                                          const std::vector<std::string>& translated) {
    for (const std::string& name : preferred) {
        const std::string language = LanguagePart(name);
        // English ends the search: "en-US" before "de" gives nothing, even with German available.
        if (language == "en" || language == "c" || language == "posix") {
            return std::nullopt;
        }
        // Entries of translated must be bare lower-case codes to match.
        if (std::find(translated.begin(), translated.end(), language) != translated.end()) {
            return language;
        }
    }
    return std::nullopt;
}

}  // namespace zorvane
