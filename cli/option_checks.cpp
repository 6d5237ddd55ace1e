#include "option_checks.h"

#include <vector>

#include "ascii_case.h"

namespace zorvane {

CLI::Validator OneOf(std::initializer_list<std::string_view> choices, std::string allowed,
                     bool anyCase) {
    std::vector<std::string> kept(choices.begin(), choices.end());
    return CLI::Validator(
        [kept, allowed, anyCase](std::string& value) -> std::string {
            const std::string compared = anyCase ? AsciiLowerCase(value) : value;
            for (const auto& choice : kept) {
                if ((anyCase ? AsciiLowerCase(choice) : choice) == compared) {
                    return {};
                }
            }
            return "takes " + allowed + ", not \"" + value + "\"";
        },
        "");
}

std::string ChoiceList(std::initializer_list<std::string_view> choices) {
    std::string list;
    std::size_t position = 0;
    for (const auto choice : choices) {
        if (position > 0) {
            list += position + 1 == choices.size() ? " or " : ", ";
        }
        list += choice;
        ++position;
    }
    return list;
}

void KeepLastOccurrence(CLI::Option* option) {
    option->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

}  // namespace zorvane
