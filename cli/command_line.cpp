/*
 * Builds the whole command line program, runs one command and turns every outcome it knows into an
 * exit status. RunCommandLine fills a Program, looks for number-like options that CLI11 would
 * misread, and then parses; the parse itself calls the chosen command's callback, so errors of the
 * command line and errors of the command's work come out of the same call. The handlers below that
 * call choose the status and the message, and ProblemOf rewords what CLI11 refused. Program must
 * be built completely before parsing, since help, usage lines and error texts all look commands up
 * in it.
 */
#include "command_line.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "art_command.h"
#include "batch_command.h"
#include "code_command.h"
#include "code_refused.h"
#include "combine_command.h"
#include "command_info.h"
#include "decode_command.h"
#include "diagnostics.h"
#include "divider_command.h"
#include "draw_command.h"
#include "exit_status.h"
#include "file_error.h"
#include "help_formatter.h"
#include "labels_command.h"
#include "nearest_command.h"
#include "outside_text.h"
#include "photo_command.h"
#include "refused_input.h"
#include "reported_failure.h"
#include "smd_command.h"
#include "table_command.h"
#include "template_error.h"
#include "usage_error.h"

namespace zorvane {

namespace {

constexpr std::string_view kProgram = "zorvane-cli";
constexpr std::string_view kVersion = ZORVANE_VERSION;
constexpr std::string_view kGlobalUsage = "zorvane-cli [--help | --version] COMMAND [ARGS...]";
constexpr std::string_view kHelpUsage = "zorvane-cli help [COMMAND]";

constexpr std::string_view kProgramDetails =
    R"(Draws through-hole resistors with their colour bands, as the Zorvane window
does, looks up resistor codes and reads them from photos. Run
"zorvane-cli help COMMAND" or "zorvane-cli COMMAND --help" for a command's
options.
)";

constexpr std::string_view kHelpDetails = R"(Prints the help of the program, or of COMMAND.
)";

// Printed under the program's help. It restates what the handlers in RunCommandLine do, so a
// change to the statuses there has to be made here too.
constexpr std::string_view kExitStatusRule = R"(
Exit status, by one rule for every command:
  0   done
  1   a file cannot be read or written
  2   an input cannot be read or shown: a value, a colour, a code, a line of
      a file
  64  the command line is wrong: an unknown command or option, a missing or
      surplus argument, an option value outside its choices or not a number,
      options that exclude each other
)";

// Ends in the indent of a line without a line break, because TemplateHelp appends the folder and
// the break.
constexpr std::string_view kTemplateHelp = R"(
Template pictures (the six BMP files) are read from the first of: --templates DIR;
$ZORVANE_TEMPLATES when set; ../share/zorvane beside the executable's folder (an
installed program); the folder the build draws them into. Without --templates
this program reads:
  )";

constexpr std::size_t kHelpWidth = 80;

[[nodiscard]] int Status(ExitStatus status) {
    return static_cast<int>(status);
}

[[nodiscard]] std::string TemplateHelp(const CliContext& context) {
    return std::string(kTemplateHelp) + context.defaultTemplates.string() + "\n";
}

// "  2   " and the text, wrapped under itself.
[[nodiscard]] std::string StatusLine(std::string_view status, std::string_view text) {
    const std::string indent(6, ' ');
    // The status is padded to four columns after two blanks, so the text starts in column 6 for
    // "2" and "64" alike. A status longer than four characters would make the unsigned subtraction
    // wrap around.
    std::string out = "  " + std::string(status) + std::string(4 - status.size(), ' ');
    std::size_t column = out.size();
    // Reading word by word also reduces any run of blanks or line breaks in the text to a single
    // space.
    std::istringstream words{std::string(text)};
    bool first = true;
    for (std::string word; words >> word;) {
        // The 1 is the blank before the word. At column 76 a word of three still fits, as 76 + 1 +
        // 3 is 80, and one of four goes to the next line. The first word never breaks, and lengths
        // are counted in bytes.
        if (!first && column + 1 + word.size() > kHelpWidth) {
            out += "\n" + indent;
            column = indent.size();
        } else if (!first) {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();
        first = false;
    }
    return out + "\n";
}

// The exit statuses a command can end with, each in its own words.
[[nodiscard]] std::string ExitStatusHelp(const CommandInfo& command) {
    // Statuses 0 and 64 are listed for every command, 1 and 2 only where the command gives a text
    // for them.
    std::string help = "\nExit status:\n" + StatusLine("0", "done");
    if (!command.fileFailure.empty()) {
        help += StatusLine("1", command.fileFailure);
    }
    if (!command.refusal.empty()) {
        help += StatusLine("2", command.refusal);
    }
    return help + StatusLine("64", "the command line is wrong (see zorvane-cli --help)");
}

// The program with its commands; the commands' options live as long as the program.
struct Program {
    // Owns the subcommands that the CommandInfo pointers refer to. Once built, a Program must not
    // be copied or moved: the help command's callback holds a reference to it, and its option
    // writes into helpTopics.
    CLI::App app{"", std::string(kProgram)};
    std::shared_ptr<HelpFormatter> formatter = std::make_shared<HelpFormatter>();
    std::vector<CommandInfo> commands;
    std::vector<std::string> helpTopics;  // the arguments of the help command

    // The command the first argument names, if any.
    [[nodiscard]] const CommandInfo* CommandNamed(std::string_view name) const {
        // Names are compared exactly, so "Code" finds nothing. The pointer returned stays valid as
        // long as the list is not changed.
        for (const auto& info : commands) {
            if (info.app->get_name() == name) {
                return &info;
            }
        }
        return nullptr;
    }

    // The usage line of the command a wrong command line was meant for.
    [[nodiscard]] std::string_view UsageFor(std::span<const std::string> args) const {
        // Only the first word counts: "code --bad" is answered with the usage of code, "--bad
        // code" with the global one.
        const CommandInfo* named = args.empty() ? nullptr : CommandNamed(args.front());
        return named != nullptr ? named->usage : kGlobalUsage;
    }

    // The command the command line named, if it got that far.
    [[nodiscard]] const CLI::App* ChosenCommand() const {
        // Without arguments CLI11 returns just the subcommands it met while parsing, and
        // BuildProgram allows one at most. Before or without a match the result is null.
        const auto chosen = app.get_subcommands();
        return chosen.empty() ? nullptr : chosen.front();
    }
};

// zorvane-cli help [COMMAND]: the help of the program or of a command.
[[nodiscard]] CommandInfo AddHelpCommand(Program& program, const CliContext& context) {
    CLI::App* command =
        program.app.add_subcommand("help", "print the help of the program or of a command");
    command->add_option("COMMAND", program.helpTopics, "the command to print the help of")
        ->type_name("");
    command->callback([&program, &context] {
        const auto& topics = program.helpTopics;
        // The option is a vector, so CLI11 lets surplus topics through and they are counted here,
        // where the message can be in the program's own words.
        if (topics.size() > 1) {
            throw UsageError("help takes one COMMAND, not " + std::to_string(topics.size()));
        }
        // The list of commands is read when the callback runs, not when it is made; at that
        // earlier moment it is still empty.
        const CommandInfo* named = topics.empty() ? nullptr : program.CommandNamed(topics.front());
        if (!topics.empty() && named == nullptr) {
            throw UsageError("unknown command " + Quoted(topics.front()));
        }
        // No topic means the help of the whole program; an unknown one has already been refused
        // above.
        const CLI::App* subject = named != nullptr ? named->app : &program.app;
        context.out << program.formatter->make_help(subject, "", CLI::AppFormatMode::Normal);
    });
    return {command, kHelpUsage, kHelpDetails, "", ""};
}

void BuildProgram(Program& program, const CliContext& context) {
    const auto& formatter = program.formatter;
    // Set before any command is added, because a CLI11 subcommand copies its parent's formatter
    // when it is created.
    program.app.formatter(formatter);
    // One command a run: a command's name later on the line is an argument of the first.
    program.app.require_subcommand(0, 1);
    // Set before the commands are added, which take the program's help flag.
    program.app.set_help_flag("-h,--help", "print this help and exit");
    program.app.set_version_flag("--version", std::string(kProgram) + " " + std::string(kVersion),
                                 "print the version and exit");
    program.app.footer(TemplateHelp(context) + std::string(kExitStatusRule));
    formatter->Describe(&program.app, std::string(kGlobalUsage), std::string(kProgramDetails));

    // A braced list is evaluated from left to right, so the commands are added to the app in this
    // order. The list itself is assigned only after the last of them, which is why AddHelpCommand
    // takes the Program and looks the commands up later.
    program.commands = {
        AddDrawCommand(program.app, context),    AddDecodeCommand(program.app, context),
        AddBatchCommand(program.app, context),   AddTableCommand(program.app, context),
        AddCodeCommand(program.app, context),    AddSmdCommand(program.app, context),
        AddNearestCommand(program.app, context), AddCombineCommand(program.app, context),
        AddDividerCommand(program.app, context), AddArtCommand(program.app, context),
        AddLabelsCommand(program.app, context),  AddPhotoCommand(program.app, context),
        AddHelpCommand(program, context)};
    for (const auto& command : program.commands) {
        command.app->group("Commands");
        formatter->Describe(command.app, std::string(command.usage), std::string(command.details));
        // This replaces the program's footer, which a subcommand takes over from its parent, so a
        // command's help shows its own statuses instead of the general rule.
        command.app->footer((command.readsTemplates ? TemplateHelp(context) : std::string()) +
                            ExitStatusHelp(command));
    }
}

// The option a CLI11 message names first ("--bands: ..."); empty when it names none.
[[nodiscard]] std::string OptionNamed(const std::string& message) {
    const auto colon = message.find(": ");
    // The text before the first ": " counts only if it starts with a dash. "--bands: takes 4 or 5"
    // gives "--bands", while "Could not convert: --json = maybe" gives an empty string.
    const std::string option = colon == std::string::npos ? "" : message.substr(0, colon);
    return option.starts_with('-') ? option : std::string();
}

// What a command line that CLI11 refused gets wrong, in the program's own words. Validators give
// their own text ("takes 4 or 5, not "6""); nothing else of CLI11's wording is passed on.
[[nodiscard]] std::string ProblemOf(const CLI::ParseError& error, const Program& program,
                                    std::span<const std::string> args) {
    const CLI::App* command = program.ChosenCommand();
    // Words left over are looked for in the chosen command first and then in the program itself,
    // each without its subcommands, so that the message can tell a surplus argument from an
    // unknown command.
    std::vector<std::string> surplus =
        command != nullptr ? command->remaining(false) : std::vector<std::string>();
    if (surplus.empty()) {
        surplus = program.app.remaining(false);
    }
    const std::string message = error.what();
    const std::string option = OptionNamed(message);
    if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr && !surplus.empty()) {
        const std::string& first = surplus.front();
        // After "--" a word with a leading dash is a plain argument, so it must not be called an
        // unknown option.
        const bool afterOptions = std::find(args.begin(), args.end(), "--") != args.end();
        if (first.starts_with('-') && !afterOptions) {
            // Cuts a value off the name: "--colour=red" is reported as "--colour". Without an
            // equals sign find gives npos and the whole word stays.
            return "unknown option " + Quoted(first.substr(0, first.find('=')));
        }
        return command == nullptr ? "unknown command " + Quoted(first)
                                  : "surplus argument " + Quoted(first);
    }
    // "Could not convert: --json = maybe": a value given to a flag.
    const std::string_view unconverted = "Could not convert: ";
    const auto equals = message.find(" = ");
    if (dynamic_cast<const CLI::ConversionError*>(&error) != nullptr &&
        message.starts_with(unconverted) && equals != std::string::npos) {
        // For "Could not convert: --json = maybe" the prefix takes 19 characters and " = " stands
        // at 25, so the flag is the 6 characters from 19 and the value starts at 28.
        const std::string flag = message.substr(unconverted.size(), equals - unconverted.size());
        return flag + " takes no value, not " + Quoted(message.substr(equals + 3));
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr && !option.empty()) {
        return option + " needs a value";
    }
    if (dynamic_cast<const CLI::ValidationError*>(&error) != nullptr && !option.empty()) {
        // Skips the option and the ": " after it, so "--bands: takes 4 or 5" becomes "--bands
        // takes 4 or 5".
        return option + " " + message.substr(option.size() + 2);
    }
    return "the command line cannot be read";
}

// Lets a request for help win over a number-like option on the same line: "code -4K7 --help"
// prints the help. Past "--" the same words are arguments and ask for nothing.
[[nodiscard]] bool AsksForHelp(std::span<const std::string> args) {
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

// CLI11 takes "-4K7" for a value because it looks like a negative number. No value of these
// commands is negative, so before "--" such a word is an unknown option unless an option before
// it takes it as its value.
[[nodiscard]] std::optional<std::string> NumberLikeOption(const CLI::App& command,
                                                          std::span<const std::string> args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--") {
            break;
        }
        // Only a dash followed by a digit is of interest; a lone "-" or an option such as "-h" is
        // left to CLI11. The cast is needed because isdigit is undefined for negative char values.
        if (arg.size() < 2 || arg[0] != '-' ||
            std::isdigit(static_cast<unsigned char>(arg[1])) == 0) {
            continue;
        }
        // In "--tcr -5" the word before is an option that takes a value, so -5 is passed over and
        // CLI11 reads it as that value. In "4K7 -5" the word before is no option, so -5 is
        // returned. The first word has nothing before it and is returned too.
        const CLI::Option* before = i > 0 ? command.get_option_no_throw(args[i - 1]) : nullptr;
        if (before == nullptr || before->get_type_size() == 0) {
            return arg;
        }
    }
    return std::nullopt;
}

}  // namespace

int RunCommandLine(std::span<const std::string> args, const CliContext& context) {
    Program program;
    BuildProgram(program, context);
    const Diagnostics diagnostics(context.err);
    try {
        // The check for number-like options needs the options of one command, so it runs only if
        // the first word names one. That word is then cut off, leaving the command's own
        // arguments.
        const CommandInfo* named = args.empty() ? nullptr : program.CommandNamed(args.front());
        if (named != nullptr && !AsksForHelp(args)) {
            if (const auto option = NumberLikeOption(*named->app, args.subspan(1))) {
                throw UsageError("unknown option " + Quoted(*option));
            }
        }
        // CLI11 takes the arguments last first.
        std::vector<std::string> reversed(args.rbegin(), args.rend());
        program.app.parse(reversed);
        // Zero commands are allowed when the program is built, so CLI11 accepts an empty line and
        // the missing command has to be noticed here.
        if (program.ChosenCommand() == nullptr) {
            throw UsageError("no command given");
        }
        return Status(ExitStatus::Ok);
    } catch (const CLI::CallForHelp&) {
        // Requests for help and for the version are ParseErrors to CLI11, so their handlers must
        // stand before the general one or they would end as usage errors. The app's help passes on
        // to the subcommand that was met, so "code --help" prints the help of code.
        context.out << program.app.help();
        return Status(ExitStatus::Ok);
    } catch (const CLI::CallForVersion& version) {
        context.out << version.what() << '\n';
        return Status(ExitStatus::Ok);
    } catch (const CLI::ParseError& error) {
        // The program is declared outside the try block because this handler still needs the words
        // CLI11 left over in it.
        diagnostics.ReportUsage(ProblemOf(error, program, args), program.UsageFor(args));
        return Status(ExitStatus::Usage);
    } catch (const UsageError& error) {
        diagnostics.ReportUsage(error.what(), program.UsageFor(args));
        return Status(ExitStatus::Usage);
    } catch (const CodeRefused& error) {
        // A request that is wrong in itself counts as a mistake on the command line and is
        // answered with the usage line and 64; any other refusal concerns the value and ends with
        // 2.
        if (error.Kind() == RefusalKind::Request) {
            diagnostics.ReportUsage(error.what(), program.UsageFor(args));
            return Status(ExitStatus::Usage);
        }
        diagnostics.Report(error.what());
        return Status(ExitStatus::Refused);
    } catch (const RefusedInput& error) {
        diagnostics.ReportLines(error.what());
        return Status(ExitStatus::Refused);
    } catch (const FileError& error) {
        diagnostics.Report(Unquoted(error.File()) + ": " + error.what());
        return Status(ExitStatus::FileFailure);
    } catch (const TemplateError& error) {
        diagnostics.Report(error.what());
        // A second message names the folder that was used, which need not have come from the
        // command line.
        diagnostics.Report("template pictures are read from \"" + error.Folder().string() +
                           "\" (see --templates)");
        return Status(ExitStatus::FileFailure);
    } catch (const PlatformError& error) {
        diagnostics.Report(error.what());
        return Status(ExitStatus::FileFailure);
    } catch (const ReportedFailure& failure) {
        // Nothing is printed here; the exception only carries the status to return. Exception
        // types without a handler in this list pass on to the caller.
        return Status(failure.Status());
    }
}

}  // namespace zorvane
