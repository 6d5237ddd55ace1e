/*
 * Builds each help page from the texts given to Describe, and falls back on CLI11's usage line and
 * the command's description where none were given.
 */
#include "help_formatter.h"

#include <sstream>

namespace zorvane {

HelpFormatter::HelpFormatter() {
    label("Positionals", "Arguments");
}

std::string HelpFormatter::make_usage(const CLI::App* app, std::string name) const {
    // Texts are found by the address of the App, so Describe must be given the very object that
    // CLI11 later formats.
    const auto found = mTexts.find(app);
    if (found == mTexts.end()) {
        return CLI::Formatter::make_usage(app, std::move(name));
    }
    return "usage: " + found->second.usage + "\n";
}

std::string HelpFormatter::make_help(const CLI::App* app, std::string name,
                                     CLI::AppFormatMode mode) const {
    // CLI11 uses this mode for a subcommand shown within its parent's help, where a full page
    // would not fit.
    if (mode == CLI::AppFormatMode::Sub) {
        return make_expanded(app);
    }
    std::ostringstream out;
    out << make_usage(app, name) << '\n';
    const auto found = mTexts.find(app);
    out << (found != mTexts.end() ? found->second.details : app->get_description());
    out << make_positionals(app) << make_groups(app, mode) << make_subcommands(app, mode);
    out << make_footer(app);
    return out.str();
}

std::string HelpFormatter::make_option_opts(const CLI::Option* option) const {
    if (option->get_positional()) {
        // The space is needed because CLI11 puts this text directly after the argument's name.
        const std::string& type = option->get_type_name();
        return type.empty() ? std::string() : " " + type;
    }
    return CLI::Formatter::make_option_opts(option);
}

}  // namespace zorvane
