/*
 * Feeds ordered lists of preferred locales to ChosenLanguage and checks which of three translated
 * languages comes back. An empty result means that the texts stay English, either because English
 * came first or because nothing matched.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "language_choice.h"

namespace {

struct ChoiceCase {
    const char* name;
    std::vector<std::string> preferred;
    std::optional<std::string> chosen;
};

class LanguageChoiceTest : public testing::TestWithParam<ChoiceCase> {};

const std::vector<std::string> kTranslated = {"de", "es", "fr"};

TEST_P(LanguageChoiceTest, FirstEnglishOrTranslatedPreferenceDecides) {
    EXPECT_EQ(zorvane::ChosenLanguage(GetParam().preferred, kTranslated), GetParam().chosen);
}

// Only the language part counts, in any case: "es_ES.UTF-8" gives es, and "en-DE" does not give
// de. Untranslated entries are passed over, while English, C and POSIX end the search, so {"C",
// "fr"} yields nothing.
INSTANTIATE_TEST_SUITE_P(
    Preferences, LanguageChoiceTest,
    testing::Values(ChoiceCase{"German", {"de-DE"}, "de"},
                    ChoiceCase{"FrenchOfCanada", {"fr-CA", "en-CA"}, "fr"},
                    ChoiceCase{"LocaleName", {"es_ES.UTF-8"}, "es"},
                    ChoiceCase{"CapitalLetters", {"DE"}, "de"},
                    ChoiceCase{"UntranslatedThenGerman", {"it-IT", "de"}, "de"},
                    ChoiceCase{"EnglishBeforeGerman", {"en-GB", "de-DE"}, std::nullopt},
                    ChoiceCase{"CLocale", {"C", "fr"}, std::nullopt},
                    ChoiceCase{"Posix", {"POSIX"}, std::nullopt},
                    ChoiceCase{"OnlyUntranslated", {"it", "nl-NL"}, std::nullopt},
                    ChoiceCase{"NoPreference", {}, std::nullopt},
                    ChoiceCase{"RegionIsNoLanguage", {"en-DE"}, std::nullopt}),
    [](const testing::TestParamInfo<ChoiceCase>& param) { return std::string(param.param.name); });

}  // namespace
