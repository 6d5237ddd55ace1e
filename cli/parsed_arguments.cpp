/*
 * Splits raw arguments in one pass from left to right, without converting the values. Parse fills
 * a map of options and a list of positionals, which the accessors then read. WantsHelp scans the
 * raw arguments on its own, so it also works where Parse would throw.
 */
#include "parsed_arguments.h"

#include <algorithm>

#include "usage_error.h"

namespace zorvane {

namespace {

// A lone "-" is positional, but "-5" counts as an option unless it follows "--" or is taken as an
// option's value.
[[nodiscard]] bool IsOption(std::string_view arg) {
    return arg.size() > 1 && arg.front() == '-';
}

}  // namespace

ParsedArguments ParsedArguments::Parse(std::span<const std::string> args,
                                       std::span<const std::string_view> options) {
    ParsedArguments parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--") {
            parsed.mPositionals.insert(parsed.mPositionals.end(), args.begin() + i + 1, args.end());
            break;
        }
        if (!IsOption(arg)) {
            parsed.mPositionals.emplace_back(arg);
            continue;
        }
        // "--name=value" for long options, "-oVALUE" for short ones.
        const bool isLong = arg.starts_with("--");
        // Without "=", find gives npos, so the name is the whole argument and the value comes from
        // the next one. A short name is two characters: "-ox.png" splits into "-o" and "x.png".
        const std::size_t nameEnd = isLong ? arg.find('=') : 2;
        const std::string_view name = arg.substr(0, nameEnd);
        if (std::find(options.begin(), options.end(), name) == options.end()) {
            throw UsageError("unknown option " + std::string(isLong ? name : arg));
        }
        std::string value;
        // "--bands=" lands here too and stores an empty value, which Value tells apart from an
        // absent option.
        if (nameEnd < arg.size()) {
            value = std::string(arg.substr(isLong ? nameEnd + 1 : nameEnd));
        } else if (i + 1 < args.size()) {
            // The next argument is taken whatever it looks like, even "--" or another option;
            // moving i on keeps it from being parsed again.
            value = args[++i];
        } else {
            throw UsageError(std::string(name) + " needs a value");
        }
        parsed.mValues[std::string(name)] = value;
    }
    return parsed;
}

std::optional<std::string> ParsedArguments::Value(std::string_view name) const {
    const auto found = mValues.find(name);
    if (found == mValues.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool WantsHelp(std::span<const std::string> args) {
    for (const auto& arg : args) {
        if (arg == "--") {
            return false;
        }
        if (arg == "--help" || arg == "-h") {
            return true;
        }
    }
    return false;
}

}  // namespace zorvane
