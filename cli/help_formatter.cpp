#include "help_formatter.h"

#include <sstream>

namespace zorvane {

std::string HelpFormatter::make_usage(const CLI::App* app, std::string name) const {
    const auto found = mTexts.find(app);
    if (found == mTexts.end()) {
        return CLI::Formatter::make_usage(app, std::move(name));
    }
    return "usage: " + found->second.usage + "\n";
}

std::string HelpFormatter::make_help(const CLI::App* app, std::string name,
                                     CLI::AppFormatMode mode) const {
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

}  // namespace zorvane
