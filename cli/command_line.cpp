#include "command_line.h"

#include <array>
#include <optional>

#include "batch_command.h"
#include "command_info.h"
#include "decode_command.h"
#include "draw_command.h"
#include "exit_status.h"
#include "parsed_arguments.h"
#include "refused_input.h"
#include "table_command.h"
#include "template_error.h"
#include "usage_error.h"

namespace zorvane {

namespace {

constexpr std::string_view kProgram = "zorvane-cli";
constexpr std::string_view kVersion = ZORVANE_VERSION;
constexpr std::string_view kGlobalUsage = "zorvane-cli [--help | --version] COMMAND [ARGS...]";

constexpr std::string_view kExitStatusHelp = R"(
Exit status:
  0   done
  1   a template picture could not be read, or a file could not be written
  2   the value was refused (the INVALID VALUE message) or a colour was refused
  64  the command line is wrong
)";

constexpr std::string_view kTemplateHelp = R"(
Template pictures (the six BMP files) are read from the first of: --templates DIR;
$ZORVANE_TEMPLATES when set; ../share/zorvane beside the executable's folder (an
installed program); the folder the build draws them into. Without --templates
this program reads:
  )";

[[nodiscard]] std::array<const CommandInfo*, 4> Commands() {
    return {&DrawCommand(), &DecodeCommand(), &BatchCommand(), &TableCommand()};
}

[[nodiscard]] const CommandInfo* FindCommand(std::string_view name) {
    for (const CommandInfo* command : Commands()) {
        if (command->name == name) {
            return command;
        }
    }
    return nullptr;
}

void PrintTemplateHelp(const CliContext& context) {
    context.out << kTemplateHelp << context.defaultTemplates.string() << '\n';
}

void PrintProgramHelp(const CliContext& context) {
    context.out
        << "usage: " << kGlobalUsage
        << "\n\nDraws through-hole resistors with their colour bands, as the Zorvane window "
           "does.\n\nCommands:\n";
    for (const CommandInfo* command : Commands()) {
        context.out << "  " << command->name << std::string(8 - command->name.size(), ' ')
                    << command->summary << '\n';
    }
    context.out << "\nRun \"" << kProgram << " COMMAND --help\" for a command's options.\n";
    PrintTemplateHelp(context);
    context.out << kExitStatusHelp;
}

void PrintCommandHelp(const CommandInfo& command, const CliContext& context) {
    context.out << "usage: " << command.usage << "\n\n" << command.details;
    if (command.readsTemplates) {
        PrintTemplateHelp(context);
    }
    context.out << kExitStatusHelp;
}

[[nodiscard]] int Status(ExitStatus status) {
    return static_cast<int>(status);
}

[[nodiscard]] int RunProgram(std::span<const std::string> args, const CliContext& context,
                             const CommandInfo*& command) {
    if (args.empty()) {
        throw UsageError("no command given");
    }
    const std::string& first = args.front();
    if (first == "--help" || first == "-h") {
        PrintProgramHelp(context);
        return Status(ExitStatus::Ok);
    }
    if (first == "--version") {
        context.out << kProgram << ' ' << kVersion << '\n';
        return Status(ExitStatus::Ok);
    }
    command = FindCommand(first);
    if (command == nullptr) {
        throw UsageError("unknown command \"" + first + "\"");
    }
    const auto commandArgs = args.subspan(1);
    if (WantsHelp(commandArgs)) {
        PrintCommandHelp(*command, context);
        return Status(ExitStatus::Ok);
    }
    command->run(commandArgs, context);
    return Status(ExitStatus::Ok);
}

}  // namespace

int RunCommandLine(std::span<const std::string> args, const CliContext& context) {
    const CommandInfo* command = nullptr;
    try {
        return RunProgram(args, context, command);
    } catch (const UsageError& error) {
        context.err << kProgram << ": " << error.what()
                    << "\nusage: " << (command != nullptr ? command->usage : kGlobalUsage) << '\n';
        return Status(ExitStatus::Usage);
    } catch (const RefusedInput& error) {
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
