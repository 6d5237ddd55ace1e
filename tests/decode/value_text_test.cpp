/*
 * Checks how ShowValue4Band and ShowValue5Band write ohms as text with R, K or M standing where
 * the decimal point would be. The two case tables feed the parameterised tests and are then run
 * again under a locale with a decimal comma, which must not alter the texts. CommaLocale makes
 * that switch and undoes it when its scope ends.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <ostream>
#include <string>
#include <vector>

#include "value_text.h"

namespace zorvane {
namespace {

struct ValueTextCase {
    std::string name;
    double value;
    std::string text;
};

void PrintTo(const ValueTextCase& c, std::ostream* out) {
    *out << c.name;
}

// Values are the products the decoder forms, digits times multiplier as doubles, so silver
// and gold multipliers give inexact values such as 0.47000000000000003.
const std::vector<ValueTextCase> kFourBandCases = {
    {"YellowVioletSilver", 47.0 * 0.01, "R47"},
    {"BrownBlackSilver", 10.0 * 0.01, "R1"},
    {"BrownBlackGold", 10.0 * 0.1, "1R"},
    {"YellowVioletGold", 47.0 * 0.1, "4R7"},
    {"WhiteWhiteGold", 99.0 * 0.1, "9R9"},
    {"BlackMultiplier", 10.0, "10R"},
    {"HundredsOfOhms", 470.0, "470R"},
    {"JustBelowKilo", 990.0, "990R"},
    {"OneKilo", 1000.0, "1K"},
    {"KiloWithDecimal", 4700.0, "4K7"},
    {"TensOfKilo", 56000.0, "56K"},
    {"HundredsOfKilo", 990000.0, "990K"},
    {"OneMega", 1000000.0, "1M"},
    {"MegaWithDecimal", 4700000.0, "4M7"},
    {"Largest", 99.0e9, "99000M"},
};

// Three digits allow two decimals, so 475 x 0.01 = 4.75 becomes 4R75. M is the highest letter,
// which is why 999.0e9 ohms is written 999000M.
const std::vector<ValueTextCase> kFiveBandCases = {
    {"OneOhmFromSilver", 100.0 * 0.01, "1R"},
    {"TwoDecimalsFromSilver", 475.0 * 0.01, "4R75"},
    {"WholeFromGold", 470.0 * 0.1, "47R"},
    {"DecimalFromGold", 475.0 * 0.1, "47R5"},
    {"HundredsOfOhms", 470.0, "470R"},
    {"JustBelowKilo", 999.0, "999R"},
    {"OneKilo", 1000.0, "1K"},
    {"KiloWithDecimal", 4700.0, "4K7"},
    {"KiloWithTwoDecimals", 4750.0, "4K75"},
    {"TensOfKilo", 56000.0, "56K"},
    {"JustBelowMega", 999000.0, "999K"},
    {"OneMega", 1000000.0, "1M"},
    {"MegaWithDecimal", 4700000.0, "4M7"},
    {"WhiteWhiteWhiteTimesGiga", 99.0e9, "99000M"},
    {"Largest", 999.0e9, "999000M"},
};

// The name becomes part of the gtest test name, so it must be unique within its table and made of
// letters, digits and underscores.
std::string CaseName(const testing::TestParamInfo<ValueTextCase>& info) {
    return info.param.name;
}

class FourBandValueText : public testing::TestWithParam<ValueTextCase> {};

TEST_P(FourBandValueText, WritesLetterInPlaceOfPoint) {
    EXPECT_EQ(ShowValue4Band(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, FourBandValueText, testing::ValuesIn(kFourBandCases), CaseName);

class FiveBandValueText : public testing::TestWithParam<ValueTextCase> {};

TEST_P(FiveBandValueText, WritesLetterInPlaceOfPoint) {
    EXPECT_EQ(ShowValue5Band(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, FiveBandValueText, testing::ValuesIn(kFiveBandCases), CaseName);

// Switches the C and C++ global locales to one whose decimal point is "," for one scope.
class CommaLocale {
  public:
    // A null name asks for the current C locale without changing it. The answer is copied into a
    // string because a later setlocale call may overwrite the buffer it points to.
    CommaLocale() : mOldCLocale(std::setlocale(LC_ALL, nullptr)) {
        // Locale names differ between systems, so several are tried and the first that fits is
        // kept.
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8",
                                 "nl_NL.UTF-8", "ru_RU.UTF-8", "de_DE", "fr_FR"}) {
            // Being installed is not enough: the locale must also really use a comma, or the test
            // would prove nothing.
            if (std::setlocale(LC_ALL, name) != nullptr &&
                std::string(std::localeconv()->decimal_point) == ",") {
                std::locale::global(std::locale(name));
                mActive = true;
                return;
            }
        }
        // A candidate may have been set and then turned down for its decimal point, so the old
        // locale is put back.
        std::setlocale(LC_ALL, mOldCLocale.c_str());
    }
    ~CommaLocale() {
        // The C++ locale goes first, because setting a named one also sets the C locale; the saved
        // C locale then has the last word.
        std::locale::global(mOldCppLocale);
        std::setlocale(LC_ALL, mOldCLocale.c_str());
    }
    // A copy would restore the locales a second time when it is destroyed.
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    [[nodiscard]] bool Active() const { return mActive; }

  private:
    std::string mOldCLocale;
    // Default construction copies the global C++ locale, so this holds the one in force before the
    // constructor body runs.
    std::locale mOldCppLocale;
    bool mActive = false;
};

TEST(ValueTextLocale, DecimalCommaLocaleChangesNothing) {
    // Needs a name: a temporary would be destroyed, and the locale restored, before the loops run.
    const CommaLocale comma;
    if (!comma.Active()) {
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    for (const auto& c : kFourBandCases) {
        EXPECT_EQ(ShowValue4Band(c.value), c.text) << c.name;
    }
    for (const auto& c : kFiveBandCases) {
        EXPECT_EQ(ShowValue5Band(c.value), c.text) << c.name;
    }
}

}  // namespace
}  // namespace zorvane
