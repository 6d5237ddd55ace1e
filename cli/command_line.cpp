#include "command_line.h"

#include <CLI/CLI.hpp>

#include <cctype>
#include <memory>
#include <optional>
#include <vector>

#include "art_command.h"
#include "batch_command.h"
#include "code_command.h"
#include "code_refused.h"
#include "combine_command.h"
#include "command_info.h"
#include "decode_command.h"
#include "divider_command.h"
#include "draw_command.h"
#include "exit_status.h"
#include "help_formatter.h"
#include "labels_command.h"
#include "nearest_command.h"
#include "refused_input.h"
#include "smd_command.h"
#include "table_command.h"
#include "template_error.h"
#include "usage_error.h"

namespace zorvane {

namespace {

constexpr std::string_view kProgram = "zorvane-cli";
constexpr std::string_view kVersion = ZORVANE_VERSION;
constexpr std::string_view kGlobalUsage = "zorvane-cli [--help | --version] COMMAND [ARGS...]";

constexpr std::string_view kProgramDetails =
    R"(Draws through-hole resistors with their colour bands, as the Zorvane window
does. Run "zorvane-cli COMMAND --help" for a command's options.
)";

constexpr std::string_view kExitStatusHelp = R"(
Exit status:
  0   done
  1   a template picture could not be read, or a file could not be written
  2   the value was refused (the INVALID VALUE message), or a colour, code or
      value that the resistor codes cannot read or show
  64  the command line is wrong
)";

constexpr std::string_view kTemplateHelp = R"(
Template pictures (the six BMP files) are read from the first of: --templates DIR;
$ZORVANE_TEMPLATES when set; ../share/zorvane beside the executable's folder (an
installed program); the folder the build draws them into. Without --templates
this program reads:
  )";

[[nodiscard]] int Status(ExitStatus status) {
    return static_cast<int>(status);
}

[[nodiscard]] std::string TemplateHelp(const CliContext& context) {
    return std::string(kTemplateHelp) + context.defaultTemplates.string() + "\n";
}

// The program with its commands; the commands' options live as long as the program.
struct Program {
    CLI::App app{"", std::string(kProgram)};
    std::vector<CommandInfo> commands;

    // The command the first argument names, if any.
    [[nodiscard]] const CommandInfo* CommandNamed(std::span<const std::string> args) const {
        for (const auto& info : commands) {
            if (!args.empty() && info.app->get_name() == args.front()) {
                return &info;
            }
        }
        return nullptr;
    }

    // The usage line of the command a wrong command line was meant for.
    [[nodiscard]] std::string_view UsageFor(std::span<const std::string> args) const {
        const CommandInfo* named = CommandNamed(args);
        return named != nullptr ? named->usage : kGlobalUsage;
    }

    // The command the command line named, if it got that far.
    [[nodiscard]] const CLI::App* ChosenCommand() const {
        const auto chosen = app.get_subcommands();
        return chosen.empty() ? nullptr : chosen.front();
    }
};

void BuildProgram(Program& program, const CliContext& context) {
    auto formatter = std::make_shared<HelpFormatter>();
    program.app.formatter(formatter);
    program.app.set_version_flag("--version", std::string(kProgram) + " " + std::string(kVersion));
    program.app.footer(TemplateHelp(context) + std::string(kExitStatusHelp));
    formatter->Describe(&program.app, std::string(kGlobalUsage), std::string(kProgramDetails));

    program.commands = {
        AddDrawCommand(program.app, context),    AddDecodeCommand(program.app, context),
        AddBatchCommand(program.app, context),   AddTableCommand(program.app, context),
        AddCodeCommand(program.app, context),    AddSmdCommand(program.app, context),
        AddNearestCommand(program.app, context), AddCombineCommand(program.app, context),
        AddDividerCommand(program.app, context), AddArtCommand(program.app, context),
        AddLabelsCommand(program.app, context)};
    for (const auto& command : program.commands) {
        formatter->Describe(command.app, std::string(command.usage), std::string(command.details));
        command.app->footer((command.readsTemplates ? TemplateHelp(context) : std::string()) +
                            std::string(kExitStatusHelp));
    }
}

// What a command line that CLI11 refused gets wrong, in the program's own words.
[[nodiscard]] std::string ProblemOf(const CLI::ParseError& error, const Program& program) {
    const CLI::App* command = program.ChosenCommand();
    const std::vector<std::string> surplus =
        command != nullptr ? command->remaining(false) : program.app.remaining(false);
    const std::string message = error.what();
    if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr && !surplus.empty()) {
        const std::string& first = surplus.front();
        if (command == nullptr) {
            return "unknown command \"" + first + "\"";
        }
        return "unknown option " + first.substr(0, first.find('='));
    }
    // CLI11 names the option first: "--bands: ...".
    const auto colon = message.find(": ");
    const std::string option = colon == std::string::npos ? "" : message.substr(0, colon);
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr && !option.empty()) {
        return option + " needs a value";
    }
    if (dynamic_cast<const CLI::ValidationError*>(&error) != nullptr && !option.empty()) {
        return option + " " + message.substr(colon + 2);
    }
    return message;
}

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
        if (arg.size() < 2 || arg[0] != '-' ||
            std::isdigit(static_cast<unsigned char>(arg[1])) == 0) {
            continue;
        }
        const CLI::Option* before = i > 0 ? command.get_option_no_throw(args[i - 1]) : nullptr;
        if (before == nullptr || before->get_type_size() == 0) {
            return arg;
        }
    }
    return std::nullopt;
}

void ReportUsageError(const std::string& problem, std::string_view usage,
                      const CliContext& context) {
    context.err << kProgram << ": " << problem << "\nusage: " << usage << '\n';
}

}  // namespace

int RunCommandLine(std::span<const std::string> args, const CliContext& context) {
    Program program;
    BuildProgram(program, context);
    try {
        if (const CommandInfo* named = program.CommandNamed(args); named && !AsksForHelp(args)) {
            if (const auto option = NumberLikeOption(*named->app, args.subspan(1))) {
                throw UsageError("unknown option " + *option);
            }
        }
        // CLI11 takes the arguments last first.
        std::vector<std::string> reversed(args.rbegin(), args.rend());
        program.app.parse(reversed);
        if (program.ChosenCommand() == nullptr) {
            throw UsageError("no command given");
        }
        return Status(ExitStatus::Ok);
    } catch (const CLI::CallForHelp&) {
        context.out << program.app.help();
        return Status(ExitStatus::Ok);
    } catch (const CLI::CallForVersion& version) {
        context.out << version.what() << '\n';
        return Status(ExitStatus::Ok);
    } catch (const CLI::ParseError& error) {
        ReportUsageError(ProblemOf(error, program), program.UsageFor(args), context);
        return Status(ExitStatus::Usage);
    } catch (const UsageError& error) {
        ReportUsageError(error.what(), program.UsageFor(args), context);
        return Status(ExitStatus::Usage);
    } catch (const RefusedInput& error) {
        context.err << error.what() << '\n';
        return Status(ExitStatus::Refused);
    } catch (const CodeRefused& error) {
        context.err << error.what() << '\n';
        return Status(ExitStatus::Refused);
    } catch (const TemplateError& error) {
        context.err << error.what() << '\n'
                    << kProgram << ": template pictures are read from \"" << error.Folder().string()
                    << "\" (see --templates)\n";
        return Status(ExitStatus::PlatformFailure);
    } catch (const PlatformError& error) {
        context.err << error.what() << '\n';
        return Status(ExitStatus::PlatformFailure);
    }
}

}  // namespace zorvane
