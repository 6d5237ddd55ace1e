/*
 * Builds the CLI11 validators that options of several commands share. A validator returns an empty
 * string to accept a value, and otherwise the end of a sentence that says what the option takes
 * and quotes what it got.
 */
#include "option_checks.h"

#include <charconv>
#include <vector>

#include "ascii_case.h"
#include "number_grammar.h"
#include "outside_text.h"

namespace zorvane {

CLI::Validator OneOf(const std::vector<std::string_view>& choices) {
    // The validator runs after this call has returned, so it owns copies of the choices instead of
    // views.
    std::vector<std::string> kept(choices.begin(), choices.end());
    return CLI::Validator(
        [kept, allowed = ChoiceList(choices)](std::string& value) -> std::string {
            for (const auto& choice : kept) {
                if (AsciiLowerCase(choice) == AsciiLowerCase(value)) {
                    // Hands the listed spelling on to the option, so that code behind it can look
                    // the name up exactly.
                    value = choice;
                    return {};
                }
            }
            return "takes " + allowed + ", not " + Quoted(value);
        },
        "");
}

CLI::Validator WholeNumber(int least, std::optional<int> most) {
    const std::string range = "a whole number from " + std::to_string(least) +
                              (most ? " to " + std::to_string(*most) : std::string(" up"));
    return CLI::Validator(
        [least, most, range](std::string& value) -> std::string {
            int number = 0;
            const char* end = value.data() + value.size();
            // from_chars skips no blanks, takes no plus sign and stops at the first character that
            // does not fit: "12x" leaves read.ptr short of the end and is refused. A number too
            // large for int is refused through read.ec.
            const auto read = std::from_chars(value.data(), end, number);
            const bool whole = !value.empty() && read.ec == std::errc() && read.ptr == end;
            if (whole && number >= least && (!most || number <= *most)) {
                return {};
            }
            return "takes " + range + ", not " + Quoted(value);
        },
        "");
}

CLI::Validator DecimalNumber(std::string example) {
    return CLI::Validator(
        [example](std::string& value) -> std::string {
            if (ReadNumber(value).status == NumberRead::Status::Ok) {
                return {};
            }
            return "takes a number such as " + example + ", not " + Quoted(value);
        },
        "");
}

std::string ChoiceList(const std::vector<std::string_view>& choices) {
    std::string list;
    std::size_t position = 0;
    for (const auto choice : choices) {
        if (position > 0) {
            // Only the last choice follows "or": 4 and 5 give "4 or 5", and a single choice stands
            // alone.
            list += position + 1 == choices.size() ? " or " : ", ";
        }
        list += choice;
        ++position;
    }
    return list;
}

// Without this policy CLI11 refuses a single-value option that is given twice.
void KeepLastOccurrence(CLI::Option* option) {
    option->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

}  // namespace zorvane
