#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// A command's arguments split into options and positional arguments. Every option ("--bands",
// "-o") takes a value
// as the next argument or after "=" ("--bands 5", "--bands=5", "-o x.png", "-ox.png"); a later
// occurrence replaces an earlier one; "--" ends the options, so a value may start with "-".
class ParsedArguments {
  public:
    // Throws UsageError for an option not among `options` or one without its value.
    [[nodiscard]] static ParsedArguments Parse(std::span<const std::string> args,
                                               std::span<const std::string_view> options);

    [[nodiscard]] std::optional<std::string> Value(std::string_view name) const;
    [[nodiscard]] const std::vector<std::string>& Positionals() const { return mPositionals; }

  private:
    std::map<std::string, std::string, std::less<>> mValues;
    std::vector<std::string> mPositionals;
};

// Whether "--help" or "-h" comes before any "--": help wins over every other argument.
[[nodiscard]] bool WantsHelp(std::span<const std::string> args);

}  // namespace zorvane
