#pragma once

#include <CLI/CLI.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// Option values follow one rule for letter case: a choice is accepted in any case and stands as
// it is written here ("e24" is E24, "EIA96" is eia96). Otherwise the option is reported as
// "<option> takes <choices>, not "<value>"", e.g. "--bands takes 4 or 5, not "6"".
// It changes the value it is given: add it with transform(), not check().
[[nodiscard]] CLI::Validator OneOf(const std::vector<std::string_view>& choices);

// A whole number from `least` to `most` (or up, without one): "--width takes a whole number from
// 16 to 20000, not "abc"".
[[nodiscard]] CLI::Validator WholeNumber(int least, std::optional<int> most);

// A decimal number, read with "." whatever the locale: "--ratio takes a number such as 0.5, not
// "abc"".
[[nodiscard]] CLI::Validator DecimalNumber(std::string example);

// "A, B or C" for the help and the refusal of an option with these choices.
[[nodiscard]] std::string ChoiceList(const std::vector<std::string_view>& choices);

// The choices of --series, E3 to E192.
inline const std::vector<std::string_view> kSeriesChoices = {"E3",  "E6",  "E12", "E24",
                                                             "E48", "E96", "E192"};

// Options given more than once keep the last value, as scripts that append options expect.
void KeepLastOccurrence(CLI::Option* option);

}  // namespace zorvane
