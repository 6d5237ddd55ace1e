#pragma once

#include <CLI/CLI.hpp>

#include <initializer_list>
#include <string>
#include <string_view>

namespace zorvane {

// Accepts exactly one of `choices` (in any letter case when `anyCase`); otherwise the option is
// reported as "<option> takes <allowed>, not "<value>"", e.g. "--bands takes 4 or 5, not "6"".
[[nodiscard]] CLI::Validator OneOf(std::initializer_list<std::string_view> choices,
                                   std::string allowed, bool anyCase = false);

// "A, B or C" for the help and the refusal of an option with these choices.
[[nodiscard]] std::string ChoiceList(std::initializer_list<std::string_view> choices);

// Options given more than once keep the last value, as scripts that append options expect.
void KeepLastOccurrence(CLI::Option* option);

}  // namespace zorvane
