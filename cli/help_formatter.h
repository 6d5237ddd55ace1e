#pragma once

#include <CLI/CLI.hpp>

#include <map>
#include <string>
#include <utility>

namespace zorvane {

// Help in the program's own words: the usage line first, then what the command does, then its
// arguments and options, then the footer (template folders, exit statuses). A positional
// argument shows as its name alone ("VALUE"), or with the type name given it ("COLOUR ...").
class HelpFormatter : public CLI::Formatter {
  public:
    HelpFormatter();

    // The usage line and the paragraphs after it for a command (or the program itself).
    void Describe(const CLI::App* app, std::string usage, std::string details) {
        mTexts[app] = {std::move(usage), std::move(details)};
    }

    std::string make_help(const CLI::App* app, std::string name,
                          CLI::AppFormatMode mode) const override;
    std::string make_usage(const CLI::App* app, std::string name) const override;
    std::string make_option_opts(const CLI::Option* option) const override;

  private:
    struct Texts {
        std::string usage;
        std::string details;
    };
    std::map<const CLI::App*, Texts> mTexts;
};

}  // namespace zorvane
